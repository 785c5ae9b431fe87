#include "platform/standin/stand_in_plugin.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/localization/localization.h"
#include "engine/ports/data_files.h"
#include "platform/standin/sheet.h"

namespace pluck {
namespace {

constexpr std::string_view kUserIdFile = "stand_in_user_id";

// Made at the first launch and kept from then on.
std::string UserId() {
  const Ports& ports = Ports::Current();
  if (auto known = ports.Files.Read(kUserIdFile); known && !known->empty()) return *known;
  std::string id = fmt::format("stand-in-{:016x}", ports.Seed);
  ports.Files.Write(kUserIdFile, id);
  return id;
}

PlatformEvent::Detail Describe(const NativeObject::Arguments& arguments) {
  if (arguments.empty()) return {};
  if (const int* number = std::get_if<int>(&arguments.front()); number && arguments.size() == 1) {
    return static_cast<double>(*number);
  }
  std::string text;
  for (const auto& argument : arguments) {
    if (!text.empty()) text += ' ';
    std::visit([&](const auto& value) { text += fmt::to_string(value); }, argument);
  }
  return text;
}

// The file is the player's to write, and may hold anything. One that is not a JSON object is set aside, just
// as it was found, like a damaged store, and the defaults hold. One that can't be read at all, or a folder in
// its place, can't be copied aside: it is left where it is.
std::string RemoteConfigFile() {
  DataFiles& files = Ports::Current().Files;
  const std::string_view name = StandInPlugin::kRemoteConfigFile;
  std::optional<std::string> text = files.Read(name);
  if (!text) {
    if (files.Exists(name)) {
      Log::Warning(fmt::format(
          "The remote configuration {} could not be read. It was left where it is, and the defaults hold.",
          name));
    }
    return "{}";
  }
  const std::size_t start = text->find_first_not_of(" \t\r\n");
  if (start != std::string::npos && (*text)[start] == '{' && nlohmann::json::accept(*text)) return *text;

  std::string aside;
  for (int number = 1; aside.empty() || files.Read(aside); ++number)
    aside = fmt::format("{}.damaged-{}", name, number);
  if (files.Write(aside, *text)) {
    files.Delete(name);
    Log::Warning(fmt::format(
        "The remote configuration {} is not a JSON object. It was set aside as {}, and the defaults hold.",
        name, aside));
  } else {
    Log::Warning(
        fmt::format("The remote configuration {} is not a JSON object, and the defaults hold.", name));
  }
  return "{}";
}

}  // namespace

class StandInPlugin::Instance : public NativeObject {
 public:
  explicit Instance(StandInPlugin& plugin) : _plugin(plugin) { ++_plugin._instances; }
  ~Instance() override { --_plugin._instances; }

  // No call has a result. For "GetSafeArea" that means the whole screen.
  std::string Call(std::string_view method, const Arguments& arguments) override {
    _plugin._log.Record({"plugin", std::string(method), Describe(arguments)});
    if (method == "ShowRewarded") _plugin.ShowRewarded();
    return {};
  }

 private:
  StandInPlugin& _plugin;
};

std::unique_ptr<NativeObject> StandInPlugin::Create(std::string_view className) {
  if (className != kClassName) return nullptr;
  auto instance = std::make_unique<Instance>(*this);
  Send("RemoteConfigCallback", _remoteConfig ? *_remoteConfig : RemoteConfigFile());
  Send("OnFirebaseUserId", UserId());
  _adLoaded = false;
  LoadAd();
  return instance;
}

void StandInPlugin::Send(std::string method, std::string argument) {
  Engine::Current().SendMessage("VaskelManager", std::move(method), std::move(argument));
}

void StandInPlugin::SetAdEnding(AdEnding ending) {
  _ending = ending;
  if (_instances > 0) LoadAd();
}

void StandInPlugin::ShowRewarded() {
  _adLoaded = false;
  if (_ending == AdEnding::Sheet) {
    Sheet::Open({.Heading = Translate("StandIn/Mark"),
                 .Picture = "icons/video",
                 .Title = Translate("StandIn/AdTitle"),
                 .Body = Translate("StandIn/AdBody"),
                 .Confirm = Translate("StandIn/AdComplete"),
                 .Cancel = Translate("StandIn/Cancel")},
                [this](bool completed) { EndAd(completed); });
  } else if (_ending != AdEnding::None) {
    EndAd(_ending == AdEnding::Complete);
  }
}

// Like a real ad, one that was watched to its end is closed as well.
void StandInPlugin::EndAd(bool completed) {
  LoadAd();
  if (completed) Send("OnRewardedCompleted");
  Send("OnRewardedClosed");
}

void StandInPlugin::LoadAd() {
  if (_adLoaded || _ending == AdEnding::None) return;
  _adLoaded = true;
  Send("OnRewardedLoaded");
}

}  // namespace pluck
