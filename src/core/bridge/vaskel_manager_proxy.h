// How the game reads its remote configuration and names its analytics events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/bridge/ab_test_record.h"
#include "core/namespaces.h"
#include "engine/base/time.h"

namespace Vaskel {

// One level of the combo meter.
struct ComboTuning {
  Seconds Duration{};
  int MatchesNeeded = 0;

  bool operator==(const ComboTuning&) const = default;
};

class VaskelManagerProxy {
 public:
  // An empty key gives the default. An integer stays as it was first read for the rest of the run, so that
  // prices and thresholds don't change under the player; the other kinds are read afresh.
  static int RemoteConfigGetInt(std::string_view key, int defaultValue);
  static bool RemoteConfigGetBool(std::string_view key, bool defaultValue);
  static float RemoteConfigGetFloat(std::string_view key, float defaultValue);
  static std::string RemoteConfigGetString_Level(std::string_view key, std::string defaultValue);
  static ComboTuning RemoteConfigGetString_ComboBoxLevel(int levelIndex, ComboTuning defaults);

  // Whether the player has come far enough to be offered ads.
  static bool CanShowAd();
  // And one is loaded, with which to double a reward.
  static bool CanOfferDoubling();

  // "level_lost:0:7:2": the name, the level number's hundreds, the level number and any parameter. The level
  // is the current one unless it is given.
  static void GameAnalyticsRange(std::string_view eventName, std::string_view eventParam = {},
                                 float eventValue = 1, std::optional<int> levelNumber = {});
  static void DailyPuzzleEvent(std::string_view eventName, DateTime day, std::string_view extraInfo = {},
                               float eventValue = 1);
  static void GameAnalyticsTutorialPerLevel(std::string_view eventNumber, std::string_view eventName,
                                            float eventValue = 1);
  static void GameAnalyticsRoadEvent(std::string_view eventId, int stageIndex);
  static void GameAnalyticsLeaguesStarsRangeEvent(int leagueIndex, int stars);
  static void GameAnalyticsLeaguesRankEvent(int leagueIndex, int rank);
  static void GameAnalyticsLeaguesLeagueRangeEvent(int leagueIndex, int leagueCount);

  // These do nothing for a level that isn't under a test.
  static void StartABtestLevel(const AbTestLevel& level);
  static void EndABtestLevel(const AbTestLevel& level, const AbTestOutcome& outcome);
};

}  // namespace Vaskel
