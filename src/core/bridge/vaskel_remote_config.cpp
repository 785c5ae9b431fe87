/*
 * Turns the starts and ends of levels under test into slash-separated records, saves them and
 * sends them oldest first. On creation the saved queue is read back, and a user id is requested if
 * none was saved. A new record and the arrival of the id both lead to CheckQueue, which starts the
 * one sending loop once an id and a domain are there. A record leaves the queue only when its
 * request has succeeded.
 */
#include "core/bridge/vaskel_remote_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/bridge/vaskel_manager.h"
#include "core/config/application_info.h"
#include "core/saved/saved_values.h"
#include "core/tools/text_parsing.h"
#include "engine/scene/scenes.h"
#include "engine/task/http.h"

namespace Vaskel {
namespace {

constexpr std::string_view kScriptVersion = "1";
constexpr int kPlatform = 0;
constexpr Seconds kLongestWait = 60s;

PlayerString SavedQueue() {
  return {SavedKeys::UnsentTestResults, ""};
}

// A line break in a header would let the id add headers of its own.
bool IsUsableId(std::string_view id) {
  return !id.empty() && std::ranges::none_of(id, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

// Records go into the address unescaped, so a saved one must hold only what this class writes.
bool IsRecord(std::string_view text) {
  return text.find_first_not_of("0123456789/,-") == std::string_view::npos;
}

// A missing member takes its default. Text that isn't JSON, or a member of the wrong type, throws,
// and the queue then starts empty and without an id.
RemoteConfigData Parse(const std::string& text) {
  try {
    const auto saved = nlohmann::json::parse(text);
    RemoteConfigData data{.UserId = saved.value("userId", ""),
                          .AppVersion = saved.value("appVersion", ""),
                          .Datas = saved.value("datas", std::vector<std::string>())};
    // Clearing the id makes InitializeRemoteConfig ask for a new one.
    if (!IsUsableId(data.UserId)) data.UserId.clear();
    std::erase_if(data.Datas, [](const std::string& record) { return !IsRecord(record); });
    return data;
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

}  // namespace

void VaskelRemoteConfig::OnCreate() {
  // SendAll uses this component's members across its waits, so the node has to outlast a change of
  // scene.
  Scenes::DontDestroyOnLoad(GetNode());
  GetNode().SetName("VaskelRemoteConfig");
  InitializeRemoteConfig();
}

void VaskelRemoteConfig::InitializeRemoteConfig() {
  _remoteConfigData = Parse(SavedQueue());
  // Records left over from an earlier version go out under the current one.
  _remoteConfigData.AppVersion = kApplicationVersion;
  if (_remoteConfigData.UserId.empty()) {
    VaskelManager::GetFirebaseUserId({this, &VaskelRemoteConfig::OnUserId});
  }
  CheckQueue();
}

void VaskelRemoteConfig::OnUserId(const std::string& id) {
  if (!IsUsableId(id)) return;
  _remoteConfigData.UserId = id;
  SaveData();
  CheckQueue();
}

void VaskelRemoteConfig::StartABtestLevel(const AbTestLevel& level) {
  Append(fmt::format("0/{}/{}/{}", level.LevelId, level.AbTestId, level.SegmentId));
}

void VaskelRemoteConfig::EndABtestLevel(const AbTestLevel& level, const AbTestOutcome& outcome) {
  // The first field is 1 for a win and 2 for a loss, where a start has 0. A win of level 12 in
  // test 3, segment 1, without continues, might read "1/12/3/1/0/2,0,1/40/95".
  Append(fmt::format("{}/{}/{}/{}/{}/{}/{}/{}", outcome.HasWon ? 1 : 2, level.LevelId, level.AbTestId,
                     level.SegmentId, outcome.ContinueAmount, fmt::join(outcome.PowerUpsUsed, ","),
                     outcome.CoinsSpent, outcome.TimeSpent.count()));
}

void VaskelRemoteConfig::Append(std::string record) {
  _remoteConfigData.Datas.push_back(std::move(record));
  SaveData();
  CheckQueue();
}

void VaskelRemoteConfig::SaveData() const {
  const nlohmann::ordered_json saved = {{"userId", _remoteConfigData.UserId},
                                        {"appVersion", _remoteConfigData.AppVersion},
                                        {"datas", _remoteConfigData.Datas}};
  // By default dump throws on text that isn't valid UTF-8; this handler writes a replacement
  // character instead.
  SavedQueue().Set(saved.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void VaskelRemoteConfig::CheckQueue() {
  // Two loops at once would send the same front record twice and then each erase one.
  if (!_queueIsBusy && !_remoteConfigData.UserId.empty() && !_domain.empty()) SendAll();
}

Task<> VaskelRemoteConfig::SendAll() {
  // The third part of the identifier, here "pluck"; at throws if there are fewer.
  const std::string_view game = Split(kApplicationIdentifier, '.').at(2);
  // A reference, not a copy, so records appended during a wait are sent by this same loop. They
  // join at the back, so the front is still the record that was sent.
  std::vector<std::string>& records = _remoteConfigData.Datas;
  _queueIsBusy = true;
  while (!records.empty()) {
    const HttpResponse response =
        co_await HttpGet({.Url = fmt::format("{}/results?s={}&a={}&g={}&v={}&p={}", _domain, kScriptVersion,
                                             records.front(), game, _remoteConfigData.AppVersion, kPlatform),
                          .Headers = {{"vaskel-id", _remoteConfigData.UserId}}});
    if (response.Succeeded()) {
      _wait = kFirstWait;
      records.erase(records.begin());
      SaveData();
    } else {
      // Doubled before the wait, so failures in a row wait 2, 4, 8, 16, 32 and then 60 seconds.
      // The record stays in front and is tried again.
      _wait = std::min(_wait * 2, kLongestWait);
      co_await Delay(_wait);
    }
  }
  _queueIsBusy = false;
}

}  // namespace Vaskel
