// One league as it is saved: its tier, its time and its board.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "leagues/ladder/namespaces.h"

namespace VaskelLeagues {

// Scores stop here, well short of overflowing.
inline constexpr int kMostStars = 9'999'999;

struct LeaderboardEntry {
  // From 1, as of the last sort.
  int Rank = 0;
  std::string PlayerName;
  std::string CountryCode;
  float Score = 0;
  // An opponent's score at the league's end, and the seconds from its start up to which it has grown.
  int FinalDeterminedScore = 0;
  int ScoreUpdatedAt = 0;
  // Part of the saved form, and always 0.
  int CoinsReward = 0;
  bool IsPlayer = false;

  // What is shown, and what rows are sorted by.
  int DisplayScore() const { return static_cast<int>(std::min(Score, static_cast<float>(kMostStars))); }
  bool operator==(const LeaderboardEntry&) const = default;
};

// Left at its defaults, it stands for no league.
struct LeagueProgressData {
  std::string Uid;
  int LeagueIndex = 0;
  // As Calendar::ToText writes them.
  std::string StartTime, EndTime;
  // When it was due to run, while the clock, which went back before its start, has it run earlier. Empty
  // while it runs when it was due to.
  std::string DueStartTime, DueEndTime;
  // The game has dealt with how it ended.
  bool ResultClaimed = false;
  // The player's stars.
  int Score = 0;
  int PlayerRank = 0;
  // In the order of rank.
  std::vector<LeaderboardEntry> Leaderboard;

  bool Exists() const { return !Uid.empty(); }
  const LeaderboardEntry& PlayerEntry() const {
    return Leaderboard.at(static_cast<std::size_t>(PlayerRank - 1));
  }
  bool operator==(const LeagueProgressData&) const = default;
};

}  // namespace VaskelLeagues
