/*
 * Stands between the game and VaskelManager in two roles. For remote values it passes on the
 * caller's default, caches integers, unpacks the combo tuning from its text, and can answer from
 * fixed samples instead. For analytics it builds colon-separated event names from the player's
 * level, a date or a league, and hands them on with a value. A/B records go through only when the
 * level carries both a test and a segment.
 */
#include "core/bridge/vaskel_manager_proxy.h"

#include <fmt/format.h>

#include <map>

#include "core/bridge/vaskel_manager.h"
#include "core/config/game_configuration.h"
#include "core/config/remote_keys.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/time/calendar.h"
#include "core/tools/debug_log.h"
#include "core/tools/text_parsing.h"
#include "engine/base/app_local.h"

namespace Vaskel {
namespace {

struct RemoteIntCache {
  std::map<std::string, int, std::less<>> Values;
};

// A developer option replaces the delivered values, but for the booleans, by the few samples below.
bool IsFake() {
  // Until the configuration is registered there is no option to read, and the delivered values
  // count.
  return Has<GameConfiguration>() && Get<GameConfiguration>().FakeRemoteConfig;
}

// With the samples on, only level numbers 1 and 99 have a text. The others get an empty one, which
// ends in the caller's defaults.
std::string ComboText(std::string_view key) {
  if (!IsFake()) return VaskelManager::GetRemoteString(key, "");
  if (key == RemoteKeys::ComboTuning.With(1)) return "5_2";
  return key == RemoteKeys::ComboTuning.With(99) ? "5_6" : "";
}

// An empty parameter adds no colon, so the event name doesn't end in an empty part; "2" becomes
// ":2".
std::string Suffix(std::string_view parameter) {
  return parameter.empty() ? "" : fmt::format(":{}", parameter);
}

// "250305", with `separator` after the year.
std::string ShortDate(DateTime day, std::string_view separator) {
  // Padding keeps the parts at a fixed width: 5 March 2025 is "250305" without a separator and
  // "25:0305" with a colon.
  return fmt::format("{:02}{}{:02}{:02}", Calendar::Year(day) % 100, separator, Calendar::Month(day),
                     Calendar::DayOfMonth(day));
}

std::string_view LeagueName(int leagueIndex) {
  switch (leagueIndex) {
    case 1: return "silver";
    case 2: return "gold";
    case 3: return "diamond";
    // Takes index 0 and also whatever lies outside 1 to 3, so the event always has a league name.
    default: return "bronze";
  }
}

// The measure is part of the name and the value is a constant 1, so league 2 with a measure of 7
// sends "league_rank:gold:7".
void SendLeagueEvent(int leagueIndex, int measure) {
  VaskelManager::GameAnalyticsDesign(fmt::format("league_rank:{}:{}", LeagueName(leagueIndex), measure), 1);
}

bool IsUnderTest(const AbTestLevel& level) {
  return level.AbTestId > 0 && level.SegmentId > 0;
}

}  // namespace

int VaskelManagerProxy::RemoteConfigGetInt(std::string_view key, int defaultValue) {
  if (key.empty()) return defaultValue;
  // Returns before the cache is touched, so that no sample is remembered as a delivered value.
  if (IsFake()) return key == "_coins_level_reward" ? 0 : defaultValue;
  auto& cache = AppLocal<RemoteIntCache>().Values;
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  // The default is cached as well if nothing was delivered for the key. A read before the
  // configuration arrives therefore settles the value, and a later caller with a different default
  // still gets the first one.
  return cache[std::string(key)] = VaskelManager::GetRemoteInt(key, defaultValue);
}

bool VaskelManagerProxy::RemoteConfigGetBool(std::string_view key, bool defaultValue) {
  return key.empty() ? defaultValue : VaskelManager::GetRemoteBool(key, defaultValue);
}

float VaskelManagerProxy::RemoteConfigGetFloat(std::string_view key, float defaultValue) {
  if (key.empty()) return defaultValue;
  if (IsFake()) return key == RemoteKeys::ShapeZoom.With("tuto 19-rectangle 150") ? -4 : defaultValue;
  return VaskelManager::GetRemoteFloat(key, defaultValue);
}

std::string VaskelManagerProxy::RemoteConfigGetString_Level(std::string_view key, std::string defaultValue) {
  if (key.empty()) return defaultValue;
  if (IsFake())
    return key == RemoteKeys::LevelOverride.With(11) ? "1_3_0_00:08:00.000_0_0_0_0_0_0_0_0_0_0_0_0"
                                                     : defaultValue;
  return VaskelManager::GetRemoteString(key, std::move(defaultValue));
}

ComboTuning VaskelManagerProxy::RemoteConfigGetString_ComboBoxLevel(int levelIndex, ComboTuning defaults) {
  // The index counts from 0 and the keys from 1. The text stays in a named variable because the
  // pieces below are views into it.
  const std::string text = ComboText(RemoteKeys::ComboTuning.With(levelIndex + 1));
  const std::vector<std::string_view> pieces = Split(text, '_');
  if (pieces.size() != 2) return defaults;
  // A piece that doesn't parse becomes 0, which the next line rejects. "5_2" gives 5 seconds and 2
  // matches, while "5_x" gives the defaults as a whole, never a mixture of the two.
  const ComboTuning tuning{Seconds(ParseFloat(pieces[0]).value_or(0)), ParseInt(pieces[1]).value_or(0)};
  return tuning.Duration > 0s && tuning.MatchesNeeded > 0 ? tuning : defaults;
}

bool VaskelManagerProxy::CanShowAd() {
  // The starting level itself counts: with a setting of 5, index 4 shows no ads and index 5 does.
  return Get<PlayerData>().LevelIndexData.Value() >= Get<GameConfiguration>().ShowAdsStartingLevel;
}

bool VaskelManagerProxy::CanOfferDoubling() {
  return CanShowAd() && VaskelManager::RewardedAvailable();
}

void VaskelManagerProxy::GameAnalyticsRange(std::string_view eventName, std::string_view eventParam,
                                            float eventValue, std::optional<int> levelNumber) {
  const int level = levelNumber.value_or(Get<PlayerData>().GetLevelNumber());
  // The whole-number division groups the levels: 99 falls in group 0, 100 in group 1, and level
  // 257 gives "level_lost:2:257".
  const std::string name = fmt::format("{}:{}:{}{}", eventName, level / 100, level, Suffix(eventParam));
  DebugLog::GrayText(fmt::format("GA Debug: {} {}", name, eventValue));
  VaskelManager::GameAnalyticsDesign(name, eventValue);
}

void VaskelManagerProxy::DailyPuzzleEvent(std::string_view eventName, DateTime day,
                                          std::string_view extraInfo, float eventValue) {
  // For 5 March 2025, a name of "won" with the extra "3" is sent as "won:25:0305:3".
  VaskelManager::GameAnalyticsDesign(
      fmt::format("{}:{}{}", eventName, ShortDate(day, ":"), Suffix(extraInfo)), eventValue);
}

void VaskelManagerProxy::GameAnalyticsTutorialPerLevel(std::string_view eventNumber,
                                                       std::string_view eventName, float eventValue) {
  const auto& player = Get<PlayerData>();
  const int stage = player.LevelStageData.Value();
  // The level number fills three places, and the stage is added only above 0. For version 1.4,
  // level 3, stage 1, number "02" and name "tap" this is "Tutorial:V1.4:3:3_02_cube_3.1_tap"; at
  // stage 0 the ".1" is missing.
  const std::string name = fmt::format("Tutorial:V{0}:{1}:{1}_{2}_cube_{1}{3}_{4}",
                                       Get<GameConfiguration>().GameVersion, player.GetLevelNumber(),
                                       eventNumber, stage > 0 ? fmt::format(".{}", stage) : "", eventName);
  DebugLog::GrayText(fmt::format("GA Debug Tutorial: {}{}", name, eventValue));
  VaskelManager::GameAnalyticsDesign(name, eventValue);
}

void VaskelManagerProxy::GameAnalyticsRoadEvent(std::string_view eventId, int stageIndex) {
  // The date is that of the moment of sending, and the stage is counted from 1 in the name.
  VaskelManager::GameAnalyticsDesign(
      fmt::format("event_road_complete:{}:{}:{}", eventId, ShortDate(Time::Now(), ""), stageIndex + 1), 1);
}

void VaskelManagerProxy::GameAnalyticsLeaguesStarsRangeEvent(int leagueIndex, int stars) {
  // Stars are sent in steps of ten: 0 to 9 give 0, and 37 gives 3.
  SendLeagueEvent(leagueIndex, stars / 10);
}

void VaskelManagerProxy::GameAnalyticsLeaguesRankEvent(int leagueIndex, int rank) {
  SendLeagueEvent(leagueIndex, rank);
}

void VaskelManagerProxy::GameAnalyticsLeaguesLeagueRangeEvent(int leagueIndex, int leagueCount) {
  SendLeagueEvent(leagueIndex, leagueCount / 10);
}

void VaskelManagerProxy::StartABtestLevel(const AbTestLevel& level) {
  if (!IsUnderTest(level)) return;
  DebugLog::GrayText(
      fmt::format("GA Debug AB Start: {} {} {}", level.LevelId, level.AbTestId, level.SegmentId));
  VaskelManager::StartABtestLevel(level);
}

void VaskelManagerProxy::EndABtestLevel(const AbTestLevel& level, const AbTestOutcome& outcome) {
  if (!IsUnderTest(level)) return;
  DebugLog::GrayText(fmt::format("GA Debug AB: {} {} {} {} {} {}", level.LevelId, outcome.HasWon,
                                 outcome.ContinueAmount, fmt::join(outcome.PowerUpsUsed, ","),
                                 outcome.CoinsSpent, outcome.TimeSpent.count()));
  VaskelManager::EndABtestLevel(level, outcome);
}

}  // namespace Vaskel
