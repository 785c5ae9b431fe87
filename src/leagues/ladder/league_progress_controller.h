// A league in play. Its opponents are made up on the device, and grow with the clock alone.
#pragma once

#include "engine/base/time.h"
#include "leagues/ladder/league_config.h"
#include "leagues/ladder/league_progress_data.h"

namespace VaskelLeagues {

class PlayerIdentity;

// A cut of a board. It points at the board's rows, so it is good until the next sort.
struct Leaderboard {
  std::vector<const LeaderboardEntry*> TopEntries, AroundMeEntries;
};

// How far one call makes an opponent grow: up to now, to the league's end, or by a random head start.
enum class ForceUpdates { None = 0, All = 1, FakeBeginning = 2 };

class LeagueProgressController : public LeagueProgressData {
 public:
  // No league.
  LeagueProgressController() = default;
  // A new one, with an empty board.
  LeagueProgressController(int leagueIndex, DateTime start, DateTime end);

  // Reads the start and the end from their texts. False when one of them isn't a time.
  bool InitializeData();
  // One that has no time in it, which begins at the calendar's last second, never ends.
  bool IsCompleted() const { return EndDateTime > StartDateTime && Time::Now() >= EndDateTime; }
  std::chrono::milliseconds GetRemainingTime() const;
  // A league whose start lies ahead of the clock, which went back, is moved to run on from now where it
  // stood, keeping its length, so that it never has longer to go than that. One with no time in it gets
  // `lengthOfNone`. Scores stay as they are. False when the start isn't ahead.
  bool ResumeNow(LeagueDuration scoreUpdateRate, std::chrono::seconds lengthOfNone);

  void CreateInitialLeagueLeaderboard(const LeagueConfig& tier, const PlayerIdentity& playerIdentity);
  // All below `topScore`. Where there aren't that many, the rest are 0.
  static std::vector<int> GenerateUniqueScores(int topScore, int numberOfEntries);

  // False when the opponent was that far already.
  bool UpdatePlayerScore(LeaderboardEntry& entry, LeagueDuration scoreUpdateRate,
                         ForceUpdates forceUpdates) const;
  // True when an opponent grew.
  bool UpdateOthersScores(LeagueDuration scoreUpdateRate, ForceUpdates forceUpdates);
  // Sorts and ranks.
  void UpdateLeaderboard();
  void SubmitScore(int score);
  // A short board gives the rows that it has.
  VaskelLeagues::Leaderboard GetLeaderboard(int topAmount, int aboveMe, int belowMe) const;
  void UpdatePlayerName(const std::string& newName);
  void MarkRewardAsClaimed() { ResultClaimed = true; }

  // Whole seconds.
  DateTime StartDateTime, EndDateTime;

 private:
  void Schedule(DateTime start, DateTime end);
  LeaderboardEntry& PlayerRow() { return Leaderboard.at(static_cast<std::size_t>(PlayerRank - 1)); }
};

}  // namespace VaskelLeagues
