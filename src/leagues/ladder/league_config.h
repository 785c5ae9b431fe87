// The ladder of leagues: how long each tier runs, who plays in it, and who moves up or down.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "leagues/ladder/player_identity_scriptable.h"

namespace VaskelLeagues {

// Opponents grow step by step, so this bounds the work of catching up with a league.
inline constexpr std::chrono::days kLongestLeague{60};

struct LeagueDuration {
  int Days = 0, Hours = 0, Minutes = 0;

  std::chrono::seconds ToSeconds() const {
    return std::chrono::days(Days) + std::chrono::hours(Hours) + std::chrono::minutes(Minutes);
  }
};

// How the opponents' final scores are drawn.
enum class LeaderboardType { RandomWithDuplicates = 0, AvoidDuplicates = 1 };

// One tier.
struct LeagueConfig {
  // A term.
  std::string Name;
  const Sprite* Icon = nullptr;
  LeagueDuration Duration;
  // The length of one step of the opponents' growth.
  LeagueDuration ScoreUpdateRate{.Minutes = 1};
  // The thresholds are percentages of NumberOfEntries.
  bool AllowPromotion = false;
  int PromotionThreshold = 0;
  bool AllowDowngrade = false;
  int DowngradeThreshold = 0;
  LeaderboardType Type = LeaderboardType::RandomWithDuplicates;
  // The range of the best opponent's final score.
  int InitialTopScoreMin = 0, InitialTopScoreMax = 0;
  // Opponents: the board has one row more.
  int NumberOfEntries = 0;

  // The last rank that moves up.
  int MinPositionToPromote() const { return PromotionThreshold * NumberOfEntries / 100; }
  // The last rank that doesn't move down.
  int MaxPositionToDowngrade() const { return NumberOfEntries - DowngradeThreshold * NumberOfEntries / 100; }
};

}  // namespace VaskelLeagues

namespace Vaskel {

class LeagueConfigScriptable {
 public:
  static std::shared_ptr<LeagueConfigScriptable> Read(const ContentReader& content);

  int TierCount() const { return static_cast<int>(Leagues.size()); }
  std::string FileName() const { return DataSetName + ".json"; }
  // The tier that follows a league of that tier, finished at that rank.
  int NextTier(int leagueIndex, int rank) const;

  // Otherwise the record is a file.
  bool UseSettingsStore = true;
  // The settings key, or the file's name without ".json".
  std::string DataSetName = "vaskel_leagues";
  // The lowest tier first.
  std::vector<VaskelLeagues::LeagueConfig> Leagues;

  // Takes this ladder's place in a debug build. It has as many tiers, since that can change during a run.
  std::shared_ptr<LeagueConfigScriptable> DebugLadder;
  // What the opponents are made of.
  PlayerIdentityScriptable Identities;
};

}  // namespace Vaskel
