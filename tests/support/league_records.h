// Leagues for tests to start from.
#pragma once

#include "core/time/calendar.h"
#include "leagues/ladder/user_leagues.h"

namespace Vaskel {

inline constexpr const char* kLeagueRecordKey = "vaskel_leagues";

// A day long. Its opponents stand still at 2, 4, 6 and so on, so that with thirty of them 59 stars rank
// second, 35 fourteenth and 3 thirtieth.
inline LeagueProgressController StillLeague(int tier, int playerScore, DateTime end, int opponents = 30) {
  LeagueProgressController league;
  league.Uid = "still";
  league.LeagueIndex = tier;
  league.StartTime = Calendar::ToText(end - 24h);
  league.EndTime = Calendar::ToText(end);
  league.InitializeData();
  for (int i = 1; i <= opponents; ++i) {
    league.Leaderboard.push_back(
        {.PlayerName = "Ann", .CountryCode = "PT", .Score = static_cast<float>(2 * i)});
  }
  league.Leaderboard.push_back({.PlayerName = "Me", .IsPlayer = true});
  league.UpdateLeaderboard();
  league.SubmitScore(playerScore);
  return league;
}

// A league as it begins, whose opponents grow from nothing to 28 down to 7.
inline LeagueProgressController GrowingLeague(int tier, int playerScore, DateTime start,
                                              std::chrono::seconds length) {
  LeagueProgressController league;
  league.Uid = "growing";
  league.LeagueIndex = tier;
  league.StartTime = Calendar::ToText(start);
  league.EndTime = Calendar::ToText(start + length);
  league.InitializeData();
  for (int i = 0; i < 30; ++i) {
    league.Leaderboard.push_back(
        {.PlayerName = "Bo", .CountryCode = "PT", .FinalDeterminedScore = 28 - i * 21 / 29});
  }
  league.Leaderboard.push_back({.PlayerName = "Me", .IsPlayer = true});
  league.UpdateLeaderboard();
  league.SubmitScore(playerScore);
  return league;
}

inline std::string RecordOf(const LeagueProgressController& current,
                            const LeagueProgressController& previous = {}) {
  return UserLeagues{.Previous = previous, .Current = current}.ToJson(UserLeagues::Form::Compact);
}

}  // namespace Vaskel
