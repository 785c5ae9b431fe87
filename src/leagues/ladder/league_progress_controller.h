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
  // How far it runs ahead of when it was due to, since the clock went back; 0 for one that had no time.
  std::chrono::seconds Behind() const;
  // For a league that a clock which went back has set running early, after that clock has jumped forward by
  // `jump`. The jumps that follow the clock's going back pay off how far it ran early, however many they are,
  // before any of them counts as time passing: the league runs that much later again, up to when it was due,
  // and its opponents stand where they stood. False when nothing moved.
  bool CatchUp(std::chrono::seconds jump);
  // How far the clock is past where the opponents stood, or 0. At a launch, where it can't be told whether
  // the clock came right or time passed, that is taken for the jump.
  std::chrono::seconds PastWhereItsOpponentsStood(LeagueDuration scoreUpdateRate) const;
  // A league that begins while the clock is known to be behind is due that much later.
  void DueLaterBy(std::chrono::seconds behind);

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

  // Whole seconds. The due ones are the same while it runs on time.
  DateTime StartDateTime, EndDateTime, DueStartDateTime, DueEndDateTime;

 private:
  void Schedule(DateTime start, DateTime end);
  void ScheduleDue(DateTime start, DateTime end);
  bool RunsEarly() const { return !DueStartTime.empty(); }
  // How far into it the opponents had got: the one furthest behind tells.
  std::chrono::seconds Reached(LeagueDuration scoreUpdateRate, std::chrono::seconds length) const;
  LeaderboardEntry& PlayerRow() { return Leaderboard.at(static_cast<std::size_t>(PlayerRank - 1)); }
};

}  // namespace VaskelLeagues
