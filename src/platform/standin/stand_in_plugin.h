// Stands in for the native plug-in: rewarded ads are a sheet, and every call goes to the event log.
#pragma once

#include <optional>
#include <string>

#include "engine/ports/native_bridge.h"
#include "platform/standin/event_log.h"

namespace pluck {

enum class AdEnding {
  // The player decides, on the sheet.
  Sheet,
  Complete,
  Close,
  // The plug-in falls silent: it loads no ad and ends none.
  None,
};

// As soon as the game has made its object, it sends the remote configuration, a user id and a loaded ad.
class StandInPlugin : public NativeBridge {
 public:
  static constexpr std::string_view kClassName = "corvessa.vaskel.manager.VaskelManager";
  // In the data folder. Without it the configuration is empty, and so it is when the file is not a JSON
  // object: then the file is set aside under a name that ends in ".damaged-" and a number.
  static constexpr std::string_view kRemoteConfigFile = "remote_config.json";

  explicit StandInPlugin(EventLog& log) : _log(log) {}

  std::unique_ptr<NativeObject> Create(std::string_view className) override;

  // Sends the game a message, as the plug-in would.
  static void Send(std::string method, std::string argument = {});
  void SetAdEnding(AdEnding ending);
  // Delivered in place of the file.
  void SetRemoteConfig(std::string json) { _remoteConfig = std::move(json); }

 private:
  class Instance;

  void ShowRewarded();
  void EndAd(bool completed);
  void LoadAd();

  EventLog& _log;
  AdEnding _ending = AdEnding::Sheet;
  std::optional<std::string> _remoteConfig;
  int _instances = 0;
  bool _adLoaded = false;
};

}  // namespace pluck
