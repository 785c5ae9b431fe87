// A saved queue of A/B-test results, sent to the results endpoint one at a time until each is accepted.
#pragma once

#include <string>
#include <vector>

#include "core/bridge/ab_test_record.h"
#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Vaskel {

struct RemoteConfigData {
  std::string UserId;
  std::string AppVersion;
  // Oldest first.
  std::vector<std::string> Datas;
};

// It gets the game's records once it is given to VaskelManager::LinkRemoteConfig.
class VaskelRemoteConfig : public Component {
 public:
  // `domain` is the endpoint's base address. With an empty one the records only wait.
  explicit VaskelRemoteConfig(std::string domain) : _domain(std::move(domain)) {}

  void StartABtestLevel(const AbTestLevel& level);
  void EndABtestLevel(const AbTestLevel& level, const AbTestOutcome& outcome);
  // Starts sending, if there is something to send and the user id is known.
  void CheckQueue();
  void SaveData() const;
  void InitializeRemoteConfig();

 private:
  static constexpr Seconds kFirstWait = 1s;

  void OnCreate() override;
  void OnUserId(const std::string& id);
  void Append(std::string record);
  Task<> SendAll();

  std::string _domain;
  RemoteConfigData _remoteConfigData;
  Seconds _wait = kFirstWait;
  bool _queueIsBusy = false;
};

}  // namespace Vaskel
