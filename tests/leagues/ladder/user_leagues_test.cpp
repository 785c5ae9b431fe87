/*
 * Checks the JSON text of a league record both ways: what ToJson writes must be what nlohmann's
 * library prints after parsing it, and FromJson must give back an equal league.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "leagues/ladder/user_leagues.h"
#include "support/league_records.h"

namespace Vaskel {
namespace {

using testing::HasSubstr;

TEST(UserLeaguesRecord, IsTheTextThatTheJsonLibraryWouldWriteAndReadsBackAsItWas) {
  LeagueProgressController current = StillLeague(2, 35, Calendar::MakeDate(2027, 3, 11));
  current.ResultClaimed = true;
  current.Leaderboard[0].PlayerName = "Zoë \"Z\"\t\x01\\/";
  current.Leaderboard[0].FinalDeterminedScore = 1439;
  current.Leaderboard[0].ScoreUpdatedAt = 86'340;
  // The scores run from tiny ones to seven digits, because a float printed carelessly would change
  // when read back or differ from the library's digits.
  for (const float score : {721.000122f, 0.0034f, 1e-5f, 9'999'999.0f, 0.1f}) {
    current.Leaderboard[1].Score = score;
    const UserLeagues record{.Current = current};
    for (const auto form : {UserLeagues::Form::Indented, UserLeagues::Form::Compact}) {
      SCOPED_TRACE(score);
      const std::string text = record.ToJson(form);
      EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(form == UserLeagues::Form::Indented ? 4 : -1));
      const auto again = UserLeagues::FromJson(text, 4);
      ASSERT_TRUE(again);
      EXPECT_FALSE(again->Previous.Exists());
      EXPECT_TRUE(static_cast<const LeagueProgressData&>(again->Current) == current);
    }
  }

  // The byte 0xff can't occur in UTF-8; EF BF BD is how UTF-8 writes U+FFFD.
  current.Leaderboard[0].PlayerName = "Ann\xff";
  EXPECT_THAT(UserLeagues{.Current = current}.ToJson(UserLeagues::Form::Compact),
              HasSubstr("\"Ann\xef\xbf\xbd\""))
      << "What isn't UTF-8 is replaced";
}

}  // namespace
}  // namespace Vaskel
