#include "leagues/ladder/user_leagues.h"

#include <nlohmann/json.hpp>

#include "engine/content/json.h"

namespace VaskelLeagues {
namespace {

using Written = nlohmann::ordered_json;

constexpr int kIndent = 4;

LeaderboardEntry ReadEntry(const Json& json, int rank) {
  return {.Rank = json["rank"].Int(rank, rank),
          .PlayerName = json["playerName"].Text(),
          .CountryCode = json["countryCode"].Text(),
          .Score = json["score"].Float(0),
          .FinalDeterminedScore = json["finalDeterminedScore"].Int(0),
          .ScoreUpdatedAt = json["scoreUpdatedAt"].Int(0),
          .CoinsReward = json.IntOr("coinsReward", 0),
          .IsPlayer = json["isPlayer"].Bool()};
}

LeagueProgressController ReadLeague(const Json& json, int tierCount) {
  LeagueProgressController league;
  league.Uid = json["_uid"].Text();
  if (!league.Exists()) return league;

  league.LeagueIndex = json["_leagueIndex"].Int(0, tierCount - 1);
  league.StartTime = json["_startTime"].Text();
  league.EndTime = json["_endTime"].Text();
  json.Require(league.InitializeData() && league.EndDateTime >= league.StartDateTime &&
                   league.EndDateTime - league.StartDateTime <= kLongestLeague,
               "the start and the end of a league");
  league.ResultClaimed = json["_resultClaimed"].Bool();
  league.Score = json["_score"].Int(0, kMostStars);

  int rows = 0;
  for (const Json& row : json["_leaderboard"].Items(1)) league.Leaderboard.push_back(ReadEntry(row, ++rows));
  league.PlayerRank = json["_playerRank"].Int(1, rows);
  json.Require(league.PlayerEntry().IsPlayer &&
                   std::ranges::count_if(league.Leaderboard, &LeaderboardEntry::IsPlayer) == 1,
               "one row for the player, at the player's rank");
  return league;
}

Written WriteLeague(const LeagueProgressData& league) {
  Written rows = Written::array();
  for (const LeaderboardEntry& entry : league.Leaderboard) {
    rows.push_back({{"rank", entry.Rank},
                    {"playerName", entry.PlayerName},
                    {"countryCode", entry.CountryCode},
                    {"score", entry.Score},
                    {"finalDeterminedScore", entry.FinalDeterminedScore},
                    {"scoreUpdatedAt", entry.ScoreUpdatedAt},
                    {"coinsReward", entry.CoinsReward},
                    {"isPlayer", entry.IsPlayer}});
  }
  return {{"_uid", league.Uid},
          {"_leagueIndex", league.LeagueIndex},
          {"_startTime", league.StartTime},
          {"_endTime", league.EndTime},
          {"_resultClaimed", league.ResultClaimed},
          {"_score", league.Score},
          {"_playerRank", league.PlayerRank},
          {"_leaderboard", std::move(rows)}};
}

}  // namespace

std::optional<UserLeagues> UserLeagues::FromJson(std::string_view text, int tierCount) {
  try {
    const Json json = Json::Parse(text, "league record");
    return UserLeagues{.Previous = ReadLeague(json["previous"], tierCount),
                       .Current = ReadLeague(json["current"], tierCount)};
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

std::string UserLeagues::ToJson(Form form) const {
  const Written record{{"previous", WriteLeague(Previous)}, {"current", WriteLeague(Current)}};
  // The player's saved name may be any bytes.
  return record.dump(form == Form::Indented ? kIndent : -1, ' ', false, Written::error_handler_t::replace);
}

}  // namespace VaskelLeagues
