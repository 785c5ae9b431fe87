/*
 * Runs the league controller and the player's identity over test ports, with a clock that the
 * tests move by hand. A start saves, lets something change while the game is away and builds the
 * services again over the same ports, so what the settings and files hold carries over. Tests lay
 * down a record with StartFrom, let time go by with Pass and read Current and Previous. A change
 * reaches the store when a frame ends, and _adjustConfig has to be set before the start it is
 * meant for. The country lookup tests at the end send real requests to a local server.
 */
#include <functional>
#include <numeric>
#include <set>

#include "engine/engine.h"
#include "leagues/ladder/league_controller.h"
#include "leagues/ladder/player_identity.h"
#include "platform/http/curl_http_client.h"
#include "support/eventually.h"
#include "support/league_records.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

class LeagueEngine : public ServicesTest {
 protected:
  // Anew, over what the last frame saved and what changed while the game was away.
  void StartIdentity(const std::function<void()>& whileAway = {}) {
    // This frame writes what is still unsaved. It runs before whileAway, so a record or a clock
    // set there is neither overwritten nor seen by the old game.
    RunFrames(1);
    if (whileAway) whileAway();
    StartServices();
    Root().AddChild<PlayerIdentity>("Identity", {}, Config().LeagueConfig->Identities);
  }
  void Start(const std::function<void()>& whileAway = {}) {
    StartIdentity(whileAway);
    // The identity is already there when the controller starts, since a fresh league's board is
    // made with it.
    Root().AddChild<LeagueController>("Leagues", {}, *Config().LeagueConfig).Initialize();
  }
  void StartFrom(const LeagueProgressController& league) {
    Start([&] { _ports.Settings.Set(kLeagueRecordKey, RecordOf(league)); });
  }
  void Pass(std::chrono::seconds time) {
    // At sixty frames a second this is just over a second, so that a check made once a second
    // meets the new time.
    _ports.Clock.Advance(time);
    RunFrames(61);
  }
  DateTime Now() const { return _ports.Clock.Now(); }

  static LeagueController& Leagues() { return Get<LeagueController>(); }
  static const LeagueProgressController& Current() { return Leagues().CurrentLeagueProgressData(); }
  static const LeagueProgressController& Previous() { return Leagues().PreviousLeagueProgressData(); }
};

TEST_F(LeagueEngine, TheFirstLeagueIsSavedInEitherFormAndResumedExactly) {
  // The first pass saves to a file and the second to the settings. Both are left in place, so that
  // the two texts can be compared after the loop.
  for (const bool useSettingsStore : {false, true}) {
    _adjustConfig = [=](GameConfiguration& config) {
      config.LeagueConfig->UseSettingsStore = useSettingsStore;
    };
    Start();
    EXPECT_FALSE(Previous().Exists());
    EXPECT_THAT(Current().Uid, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Current().PlayerRank, 31) << "Without a star the player is last";
    Pass(5h);
    EXPECT_EQ(Leagues().SubmitScoreToCurrentLeague(4), 4);
    Leagues().SetNewPlayerName("Zoë \"Z\"");
    // Copying into the base type keeps the data alone, and keeps it past the restart, which
    // replaces the controller that Current refers to.
    const LeagueProgressData saved = Current();

    Start();
    EXPECT_TRUE(saved == Current());
    EXPECT_EQ(Current().PlayerEntry().PlayerName, Get<PlayerIdentity>().PlayerName());
    EXPECT_EQ(_ports.Settings.Has(kLeagueRecordKey), useSettingsStore);
  }
  EXPECT_THAT(_ports.Settings.GetString(kLeagueRecordKey), StartsWith("{\n    \"previous\": {\n"));
  EXPECT_THAT(
      _ports.Files.Read("vaskel_leagues.json").value(),
      StartsWith(R"({"previous":{"_uid":"","_leagueIndex":0,"_startTime":"","_endTime":"",)"
                 R"("_resultClaimed":false,"_score":0,"_playerRank":0,"_leaderboard":[]},"current":{)"));
}

TEST_F(LeagueEngine, ARecordThatCannotBeUsedStartsTheLeaguesAfresh) {
  // With two opponents, one of them at 4 stars, the player's 3 stars are second of three rows. The
  // ranks 4 and 1 below are thus one past the last row and another row's place. The 4 given to
  // FromJson limits the tier: 2 is taken, 4 and -1 are not.
  const std::string sound = RecordOf(StillLeague(2, 3, Calendar::MakeDate(2027, 3, 11), 2));
  ASSERT_TRUE(UserLeagues::FromJson(sound, 4));
  // Each pair spoils one thing in the compact text and leaves the rest sound. The isPlayer pairs
  // leave no player or two, 1e300 is beyond a float's range of about 3.4e38, and the last pair
  // drops a closing brace.
  const std::pair<std::string, std::string> damages[] = {
      {R"("_leagueIndex":2)", R"("_leagueIndex":4)"},
      {R"("_leagueIndex":2)", R"("_leagueIndex":-1)"},
      {R"("isPlayer":true)", R"("isPlayer":false)"},
      {R"("isPlayer":false)", R"("isPlayer":true)"},
      {R"("_playerRank":2)", R"("_playerRank":4)"},
      {R"("_playerRank":2)", R"("_playerRank":1)"},
      {"2027-03-11T", "11/03/2027 "},
      {"2027-03-11T", "9999-03-11T"},
      {"2027-03-11T", "2026-03-11T"},
      {R"("score":4.0)", R"("score":1e300)"},
      {R"("_score":3)", R"("_score":"3")"},
      {"]}}", "]}"},
  };
  std::string damaged;
  for (const auto& [from, to] : damages) {
    damaged = sound;
    // Just the first match is replaced. If the text isn't found, find gives npos and replace
    // throws, so a pair that no longer fits the record can't pass unnoticed.
    damaged.replace(damaged.find(from), from.size(), to);
    EXPECT_FALSE(UserLeagues::FromJson(damaged, 4)) << to;
  }
  // This is still the last pair's text, the one short of a brace. Its league was in tier 2, so
  // tier 0 shows that a new one began.
  _ports.Settings.Set(kLeagueRecordKey, damaged);
  Start();
  EXPECT_EQ(Current().LeagueIndex, 0);
  RunFrames(1);
  EXPECT_TRUE(UserLeagues::FromJson(_ports.Settings.GetString(kLeagueRecordKey), 4));
}

// What was found is kept as it was, beside the fresh record under a name that nothing has yet, and the
// player is told.
TEST_F(LeagueEngine, ARecordThatCannotBeReadIsKeptAsFoundBesideTheFreshOneAndThePlayerIsTold) {
  const std::string cut = RecordOf(StillLeague(2, 3, Now() + 1h)).substr(0, 400);
  _ports.Settings.Set(kLeagueRecordKey, cut);
  Start();
  RunFrames(1);
  // A number where text belongs counts as damage too, and its copy is still a number. As damaged-1
  // is taken, it goes to damaged-2.
  _ports.Settings.Set(kLeagueRecordKey, 7);
  Start();
  RunFrames(1);
  EXPECT_EQ(_ports.Settings.GetString("vaskel_leagues.damaged-1"), cut);
  EXPECT_EQ(_ports.Settings.GetInt("vaskel_leagues.damaged-2"), 7);
  EXPECT_EQ(Current().LeagueIndex, 0);
  EXPECT_TRUE(UserLeagues::FromJson(_ports.Settings.GetString(kLeagueRecordKey), 4));

  // As a file, the one that was found is replaced only once its copy has been written.
  _adjustConfig = [](GameConfiguration& config) { config.LeagueConfig->UseSettingsStore = false; };
  _ports.Files.Write("vaskel_leagues.json", cut);
  _ports.Files.Full = true;
  Start();
  RunFrames(3);
  EXPECT_EQ(_ports.Files.Read("vaskel_leagues.json"), cut);
  _ports.Files.Full = false;
  // One frame with room is enough for both writes, the copy and then the fresh record.
  RunFrames(1);
  EXPECT_EQ(_ports.Files.Read("vaskel_leagues.json.damaged-1"), cut);
  EXPECT_TRUE(UserLeagues::FromJson(_ports.Files.Read("vaskel_leagues.json").value(), 4));

  // Copies of the file are numbered apart from those in the settings, so the third notice names a
  // damaged-1 again.
  std::vector<std::string> named;
  for (const Notice& notice : _ports.Device.Notices) {
    EXPECT_EQ(notice.Title, "Leagues start afresh");
    EXPECT_EQ(notice.Picture, "icons/cup_bronze");
    named.push_back(notice.Detail);
  }
  EXPECT_THAT(named, ElementsAre("vaskel_leagues.damaged-1", "vaskel_leagues.damaged-2",
                                 "vaskel_leagues.json.damaged-1"));
}

// A file that can't be read at all, a folder say, is moved aside, which needs no room on the disk; a copy
// needs room, and until it is written the sheet says that it will be kept, not that it is.
TEST_F(LeagueEngine, ARecordFileThatCannotBeReadIsSetAsideAndTheSheetSaysWhetherItIsKeptYet) {
  constexpr std::string_view kKept =
      "Your league record is damaged and could not be read, so you start again in the first league. It is "
      "kept with your saved game under the name above.";
  constexpr std::string_view kKeptLater =
      "Your league record is damaged and could not be read, so you start again in the first league. It will "
      "be kept with your saved game under the name above as soon as it can be saved.";
  const std::string cut = RecordOf(StillLeague(2, 3, Now() + 1h)).substr(0, 400);
  struct Case {
    std::string_view Found;
    bool Folder, Full;
    std::string_view Body;
  };
  const Case cases[] = {
      {"a folder", true, false, kKept},
      {"a cut file on a full disk", false, true, kKeptLater},
  };
  _adjustConfig = [](GameConfiguration& config) { config.LeagueConfig->UseSettingsStore = false; };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Found);
    // The cases share the ports, so files, folders and notices of the one before are cleared. A
    // leftover damaged-1 would push the new name on to damaged-2.
    for (const char* name : {"vaskel_leagues.json", "vaskel_leagues.json.damaged-1"})
      _ports.Files.Delete(name);
    _ports.Files.Folders.clear();
    _ports.Device.Notices.clear();
    if (test.Folder) {
      _ports.Files.Folders.emplace("vaskel_leagues.json");
    } else {
      _ports.Files.Write("vaskel_leagues.json", cut);
    }
    // The disk fills up only after the cut file is in place, since a full disk refuses writes.
    _ports.Files.Full = test.Full;
    Start();
    ASSERT_EQ(_ports.Device.Notices.size(), 1U);
    EXPECT_EQ(_ports.Device.Notices[0].Detail, "vaskel_leagues.json.damaged-1");
    EXPECT_EQ(_ports.Device.Notices[0].Body, test.Body);
    // The folder has its new name as soon as the start is over, even before a frame has run, which
    // is why its sheet can say that it is kept.
    EXPECT_EQ(_ports.Files.Folders.contains("vaskel_leagues.json.damaged-1"), test.Folder);

    _ports.Files.Full = false;
    RunFrames(1);
    EXPECT_EQ(Current().LeagueIndex, 0);
    EXPECT_TRUE(UserLeagues::FromJson(_ports.Files.Read("vaskel_leagues.json").value_or(""), 4));
    EXPECT_FALSE(Engine::Current().IsSaveFailing());
    if (!test.Folder) EXPECT_EQ(_ports.Files.Read("vaskel_leagues.json.damaged-1"), cut);
    EXPECT_EQ(_ports.Device.Notices.size(), 1U) << "Told once";
  }
}

// Until then saving fails, as it does while the store can't commit.
TEST_F(LeagueEngine, ARecordFileThatCannotBeWrittenIsTriedAgainAtEachFrameUntilItIs) {
  _adjustConfig = [](GameConfiguration& config) { config.LeagueConfig->UseSettingsStore = false; };
  Start();
  RunFrames(1);
  const std::string before = _ports.Files.Read("vaskel_leagues.json").value();
  _ports.Files.Full = true;
  Leagues().SubmitScoreToCurrentLeague(5);
  // Two frames fail in a row, so the write that follows once there is room shows that a failure
  // doesn't use up the change.
  RunFrames(2);
  EXPECT_EQ(_ports.Files.Read("vaskel_leagues.json"), before);
  EXPECT_TRUE(Engine::Current().IsSaveFailing());

  _ports.Files.Full = false;
  RunFrames(1);
  EXPECT_EQ(UserLeagues::FromJson(_ports.Files.Read("vaskel_leagues.json").value(), 4)->Current.Score, 5);
  EXPECT_FALSE(Engine::Current().IsSaveFailing());
}

TEST_F(LeagueEngine, TheRecordIsWrittenOnceAtTheEndOfTheFrameOfItsChanges) {
  StartFrom(StillLeague(0, 0, Now() + 1h));
  // This frame settles what the start left to save, so that the text read next is the one that
  // three stars must leave alone until another frame ends.
  RunFrames(1);
  const std::string before = _ports.Settings.GetString(kLeagueRecordKey);
  for (int star = 0; star < 3; ++star) Leagues().SubmitScoreToCurrentLeague(1);
  EXPECT_EQ(_ports.Settings.GetString(kLeagueRecordKey), before);
  RunFrames(1);
  EXPECT_EQ(UserLeagues::FromJson(_ports.Settings.GetString(kLeagueRecordKey), 4)->Current.Score, 3);
}

TEST_F(LeagueEngine, ALeagueAtTheCalendarsEndIsKeptAndTheOneAfterItStays) {
  // Noon on the last day that a four-digit year can write: the tier's time would run past it, so
  // the end is cut to the day's last second.
  _ports.Clock.Set(Calendar::MakeDate(9999, 12, 31) + 12h);
  Start();
  EXPECT_EQ(Current().EndTime, "9999-12-31T23:59:59.000");
  const std::string uid = Current().Uid;
  Start();
  EXPECT_EQ(Current().Uid, uid) << "The record reads back";

  // Twelve more hours reach midnight, a second past the end. The next league has no later time to
  // end at, so its start and end are the same.
  Pass(12h);
  EXPECT_EQ(Previous().Uid, uid);
  const std::string last = Current().Uid;
  EXPECT_EQ(Current().StartTime, Current().EndTime);
  Pass(24h * 400);
  Start();
  EXPECT_EQ(Previous().Uid, uid) << "A league with no time in it never ends";
  EXPECT_EQ(Current().Uid, last);

  _ports.Clock.Set(Calendar::MakeDate(2027, 3, 10));
  RunFrames(61);
  EXPECT_EQ(Current().Uid, last);
  EXPECT_EQ(Current().StartTime, "2027-03-10T00:00:00.000") << "A clock set back gives it its tier's time";
  EXPECT_GT(Leagues().GetCurrentLeagueTimeLeft(),
            Leagues().GetCurrentLeagueConfig()->Duration.ToSeconds() - 2s);
}

// Six hours into a day's league, the clock goes back 69 days, with the game open or closed.
TEST_F(LeagueEngine, ALeagueWhoseStartIsAheadOfTheClockRunsOnFromNowWhereItStood) {
  const DateTime begun = Now();
  // Sorted, so that scores compare by place whatever the order of the rows. If no opponent loses
  // stars, no place in the sorted list goes down either.
  const auto opponentsScores = [] {
    std::vector<int> scores;
    for (const LeaderboardEntry& row : Current().Leaderboard)
      if (!row.IsPlayer) scores.push_back(row.DisplayScore());
    std::ranges::sort(scores);
    return scores;
  };
  std::vector<LeagueProgressData> resumed;
  for (const bool relaunch : {false, true}) {
    SCOPED_TRACE(relaunch ? "relaunched" : "left open");
    // The first round leaves the clock 69 days back. Both rounds have to begin at the same moment,
    // or the two resumed leagues couldn't be equal at the end.
    _ports.Clock.Set(begun);
    StartFrom(GrowingLeague(0, 13, begun, 24h));
    Pass(6h);
    const std::vector<int> before = opponentsScores();
    const int rank = Current().PlayerRank;
    const auto left = Leagues().GetCurrentLeagueTimeLeft();
    _ports.Clock.Set(begun - 24h * 69);
    if (relaunch) {
      Start();
    } else {
      RunFrames(61);
    }
    EXPECT_LE(Leagues().GetCurrentLeagueTimeLeft(), left + 2s) << "No longer to go than it had";
    EXPECT_GE(Leagues().GetCurrentLeagueTimeLeft(), left - 1min) << "Within one step of it";
    EXPECT_EQ(Current().Score, 13);
    EXPECT_EQ(Current().PlayerRank, rank);
    EXPECT_EQ(opponentsScores(), before);
    // Taken before time runs on: the two copies compare the moment of resuming, and the newest is
    // the base for the growth measured below.
    resumed.push_back(Current());

    // Time passes as it does, frame by frame: a jump of the clock forward would first make up for its going
    // back.
    RunFor(3min);
    const std::vector<int> after = opponentsScores();
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_GE(after[i], before[i]);
    // Adds up the scores with their fractions, as three minutes are 1/480 of a day's league and
    // may not bring a whole star.
    const auto opponentsTotal = [](const LeagueProgressData& league) {
      return std::accumulate(
          league.Leaderboard.begin(), league.Leaderboard.end(), 0.0f,
          [](float total, const LeaderboardEntry& row) { return total + (row.IsPlayer ? 0.0f : row.Score); });
    };
    EXPECT_GT(opponentsTotal(Current()), opponentsTotal(resumed.back())) << "The opponents grow on from now";
  }
  EXPECT_TRUE(resumed[0] == resumed[1]) << "The same whether the game was open or not";
}

// A silver league of two days, an hour in, on 8 stars. The clock is set back before it began and then put
// right, in one go or in steps, some of which stay before its start, with the game left open or killed in
// between.
TEST_F(LeagueEngine, AClockThatWentBackBeforeALeagueBeganAndCameRightLeavesItAsItWasDue) {
  const DateTime begun = std::chrono::floor<std::chrono::seconds>(Now()), due = begun + 48h;
  // Plays out the rest on a right clock and gives the final rank and the next tier. It looks about
  // a minute before and a minute after the due time, so an end that has shifted further is caught.
  // Run first on a league whose clock never moved, it gives the result that each way below must
  // match.
  const auto playTheLeagueOut = [&] {
    _ports.Clock.Set(due - 1min);
    RunFrames(61);
    EXPECT_EQ(Current().Uid, "growing");
    Pass(2min);
    EXPECT_EQ(Previous().Uid, "growing");
    return std::pair(Previous().PlayerRank, Current().LeagueIndex);
  };
  _ports.Clock.Set(begun);
  StartFrom(GrowingLeague(1, 8, begun, 48h));
  const auto untouched = playTheLeagueOut();
  // The end of a level may show the board in the very next frame. A killed game may be launched only once
  // the clock has moved.
  enum Step { Open, Relaunch, ShowTheBoard, MovedWhileKilled };
  struct Way {
    const char* name;
    // This and stepsBehind both count from one hour into the league: 72h back is 71 hours before
    // its start, and 90min behind is still half an hour before it.
    std::chrono::minutes back;
    Step afterBack, afterRight;
    // How far behind the clock still is at each step forward before it is right.
    std::vector<std::chrono::minutes> stepsBehind = {};
    Step afterEachStep = Open;
  };
  for (const Way& way :
       {Way{"left open", 72h, Open, Open}, Way{"relaunched once it was right", 72h, Open, Relaunch},
        Way{"the board shown as it came right", 72h, Open, ShowTheBoard},
        Way{"relaunched while it was back", 72h, Relaunch, Open},
        Way{"relaunched both times", 72h, Relaunch, Relaunch},
        Way{"put right in two steps", 72h, Open, Open, {24h}}, Way{"a day back and forth", 24h, Open, Open},
        Way{"two days back, a day forward while still before its start", 48h, Open, Open, {24h}},
        Way{"two days back and a day forward, killed and moved while away",
            48h,
            Open,
            MovedWhileKilled,
            {24h},
            MovedWhileKilled},
        Way{"two days back and a day forward, relaunched at each step",
            48h,
            Relaunch,
            Relaunch,
            {24h},
            Relaunch},
        Way{"a week back, forward in four steps", 168h, Open, Open, {120h, 48h, 24h}},
        Way{"a day back, forward twelve hours", 24h, Open, Open, {12h}},
        Way{"two hours back, forward half an hour", 2h, Open, Open, {90min}},
        Way{"two hours back and half an hour forward, killed and moved while away",
            2h,
            MovedWhileKilled,
            MovedWhileKilled,
            {90min},
            MovedWhileKilled}}) {
    SCOPED_TRACE(way.name);
    // Relaunch sets the clock first, so the old game runs one frame at the new time before it is
    // replaced. MovedWhileKilled sets it after that frame, so the new game alone meets the change.
    const auto moveTo = [&](DateTime clock, Step how) {
      if (how == MovedWhileKilled) return Start([&] { _ports.Clock.Set(clock); });
      _ports.Clock.Set(clock);
      if (how == Relaunch) return Start();
      // The board is shown after a single frame instead of a full second. Freezing the opponents
      // for the other 60 must not keep the clock's return from being noticed.
      RunFrames(how == ShowTheBoard ? 1 : 61);
      if (how != ShowTheBoard) return;
      Leagues().FreezeOpponents();
      RunFrames(60);
      Leagues().ReleaseOpponents();
    };
    _ports.Clock.Set(begun);
    StartFrom(GrowingLeague(1, 8, begun, 48h));
    Pass(1h);
    const LeagueProgressController before = Current();

    moveTo(begun + 1h - way.back, way.afterBack);
    ASSERT_EQ(Current().Uid, "growing");
    EXPECT_LE(Leagues().GetCurrentLeagueTimeLeft(), 47h + 2s) << "No longer to go than it had";
    for (const std::chrono::minutes behind : way.stepsBehind) {
      moveTo(begun + 1h - behind, way.afterEachStep);
      ASSERT_EQ(Current().Uid, "growing") << "A clock that is still behind doesn't end it";
    }
    moveTo(begun + 1h + 1min, way.afterRight);

    ASSERT_EQ(Current().Uid, "growing");
    EXPECT_EQ(Current().StartTime, Calendar::ToText(begun));
    EXPECT_EQ(Current().EndTime, Calendar::ToText(due)) << "It ends when it was due to";
    EXPECT_EQ(Current().PlayerRank, before.PlayerRank);
    // Compared row by row in whole stars, so neither the order of the board nor what it shows may
    // have changed since the clock first moved.
    for (std::size_t row = 0; row < before.Leaderboard.size(); ++row) {
      EXPECT_EQ(Current().Leaderboard[row].DisplayScore(), before.Leaderboard[row].DisplayScore());
    }
    EXPECT_EQ(playTheLeagueOut(), untouched) << "Ranked and moved as though the clock had never moved";
  }
}

// A ten-minute league ends while the clock is a day behind, and the next one begins then.
TEST_F(LeagueEngine, ALeagueThatBeginsWhileTheClockIsBehindIsDueWhenItComesRight) {
  const DateTime begun = Now();
  StartFrom(GrowingLeague(0, 13, begun, 10min));
  Pass(2min);
  _ports.Clock.Set(begun + 2min - 24h);
  // At sixty frames a second this is nine minutes, and the league had eight left. The next one is
  // then about a minute old, within the two minutes allowed below.
  RunFrames(60 * 60 * 9);
  ASSERT_EQ(Previous().Uid, "growing");
  const std::string next = Current().Uid;
  const auto length = Leagues().GetCurrentLeagueConfig()->Duration.ToSeconds();
  ASSERT_GT(Leagues().GetCurrentLeagueTimeLeft(), length - 2min);

  // Counted as time played, this day would take 24 hours off the new league. Its time left may be
  // short of the full length by two minutes at most.
  _ports.Clock.Advance(24h);
  RunFrames(61);
  EXPECT_EQ(Current().Uid, next);
  EXPECT_GT(Leagues().GetCurrentLeagueTimeLeft(), length - 2min);
}

TEST_F(LeagueEngine, TheFinalRankDecidesTheNextTier) {
  LeagueConfigScriptable ladder;
  ladder.Leagues.assign(3, {.AllowPromotion = true,
                            .PromotionThreshold = 10,
                            .AllowDowngrade = true,
                            .DowngradeThreshold = 20,
                            .NumberOfEntries = 30});
  // Of 30 entries, 10 percent are 3, so rank 3 goes up and rank 4 stays; 20 percent are 6, so rank
  // 24 stays and rank 25 goes down. Tier 2 has nothing above it and tier 0 nothing below, so ranks
  // 1 and 31 stay there.
  for (const auto& [tier, rank, next] :
       std::vector<std::array<int, 3>>{{1, 3, 2}, {1, 4, 1}, {1, 24, 1}, {1, 25, 0}, {2, 1, 2}, {0, 31, 0}}) {
    EXPECT_EQ(ladder.NextTier(tier, rank), next) << "tier " << tier << ", rank " << rank;
  }
}

TEST_F(LeagueEngine, OneLeagueFollowsAnEndedOneAsSoonAsTheHoldIsLifted) {
  StartFrom(StillLeague(0, 59, Now() + 1h));
  LeagueController::HoldCompletion(true);
  // However many leagues would fit into these 400 days, a single one follows when the hold is
  // lifted, and it begins then with its full time.
  Pass(24h * 400);
  EXPECT_EQ(Current().Uid, "still");

  LeagueController::HoldCompletion(false);
  RunFrames(1);
  EXPECT_EQ(Previous().Uid, "still");
  EXPECT_FALSE(Previous().ResultClaimed);
  EXPECT_EQ(Current().LeagueIndex, 1);
  EXPECT_GT(Leagues().GetCurrentLeagueTimeLeft(), Leagues().GetLeagueConfig(1).Duration.ToSeconds() - 2s);
}

TEST_F(LeagueEngine, OpponentsGrowWithTheClockAloneUnlessTheyAreFrozen) {
  LeagueProgressController league = StillLeague(0, 50, Now() + 12h, 1);
  // The one opponent starts at nothing and is to end at 1439. The 721 stars expected below are 720
  // for the twelve hours already gone, one a minute, and the one given at once.
  league.Leaderboard.back().Score = 0;
  league.Leaderboard.back().FinalDeterminedScore = 1439;
  // The board is in rank order and has two rows, so the opponent's place follows from the
  // player's.
  const auto opponent = [] {
    return Current().Leaderboard[Current().PlayerRank == 1 ? 1 : 0].DisplayScore();
  };
  StartFrom(league);
  Pass(1s);
  EXPECT_EQ(opponent(), 721) << "One star a minute, the first at once";
  EXPECT_EQ(Current().PlayerRank, 2);
  // Six hours back is still after the league began. Scores don't fall, and they wait until the
  // clock is past where it was: going 6h 10min forward then adds ten stars, not 370.
  Pass(-6h);
  EXPECT_EQ(opponent(), 721);
  Pass(6h + 10min);
  EXPECT_EQ(opponent(), 731);

  Leagues().FreezeOpponents();
  Pass(10min);
  EXPECT_EQ(opponent(), 731);
  // Once released, the opponent makes up the ten frozen minutes at once, from 731 to 741.
  Leagues().ReleaseOpponents();
  Pass(1s);
  EXPECT_EQ(opponent(), 741);

  Leagues().FreezeOpponents();
  // No frame runs between this jump and the hold, or the league would be over before it could be
  // looked at past its end.
  _ports.Clock.Advance(24h);
  LeagueController::HoldCompletion(true);
  Pass(1s);
  EXPECT_EQ(opponent(), 1439) << "Past its end, a league's opponents are where they end, frozen or not";
  LeagueController::HoldCompletion(false);
  Leagues().ReleaseOpponents();
  Pass(1s);
  EXPECT_EQ(Previous().Leaderboard[0].DisplayScore(), 1439) << "A league that ends frozen is ranked there";
  const auto opponentsTotal = [] {
    int total = 0;
    for (const LeaderboardEntry& row : Current().Leaderboard) total += row.IsPlayer ? 0 : row.DisplayScore();
    return total;
  };
  const int headStart = opponentsTotal();
  Pass(3h);
  EXPECT_GT(opponentsTotal(), headStart) << "The next league starts unfrozen";

  // The clock is now past this league's end while the record still has the opponent at 0, so the
  // start itself has to bring it to its end score.
  StartFrom(league);
  EXPECT_EQ(Previous().Leaderboard[0].DisplayScore(), 1439) << "One that ended unseen has grown in full";
}

TEST_F(LeagueEngine, OpponentsEndOnTheirEndScoresToTheStarWhetherTheGameWasOpenOrNot) {
  const auto expectEndScores = [](const char* how) {
    ASSERT_EQ(Previous().Uid, "growing") << how;
    for (const LeaderboardEntry& row : Previous().Leaderboard) {
      if (!row.IsPlayer) EXPECT_EQ(row.DisplayScore(), row.FinalDeterminedScore) << how;
    }
  };
  const LeagueProgressController league = GrowingLeague(0, 12, Now(), 24h);
  StartFrom(league);
  // Twenty-five steps of an hour take the day's league past its end with its growth in many parts.
  // The single jump further down must come to the same whole stars.
  for (int hour = 0; hour < 25; ++hour) Pass(1h);
  expectEndScores("left open");

  // Takes the clock back to about where the league began; StartFrom then lays its record over the
  // one just played.
  _ports.Clock.Advance(-25h);
  StartFrom(league);
  _ports.Clock.Advance(25h);
  Start();
  expectEndScores("relaunched after its end");
}

TEST_F(LeagueEngine, ThePlayerWinsATieUnlessItIsAtNothing) {
  LeagueProgressController league = StillLeague(0, 0, Now(), 2);
  // This is shown as 12, so the player's 12 stars tie with it and come first. Before that, at 0,
  // the player ties with the other opponent and is last.
  league.Leaderboard[0].Score = 12.9f;
  league.Leaderboard[1].Score = 0;
  league.UpdateLeaderboard();
  EXPECT_EQ(league.PlayerRank, 3);
  league.SubmitScore(12);
  EXPECT_EQ(league.PlayerRank, 1);
  // Added to the 12 stars already there, this would overflow an int; the total stops at kMostStars
  // instead.
  league.SubmitScore(std::numeric_limits<int>::max());
  EXPECT_EQ(league.PlayerEntry().DisplayScore(), kMostStars);
}

TEST_F(LeagueEngine, TheWindowRoundThePlayerKeepsClearOfTheTopAndTheBottom) {
  // The window keeps below the top three, so it never starts above rank 4. Among 31 rows, 33 stars
  // are rank 15, with two rows on either side; near an edge the window slides instead of
  // shrinking. Of five rows just ranks 4 and 5 are left for it, and of two none.
  const auto window = [&](int score, int opponents) {
    const LeagueProgressController league = StillLeague(0, score, Now(), opponents);
    std::vector<int> ranks;
    for (const LeaderboardEntry* row : league.GetLeaderboard(3, 2, 2).AroundMeEntries)
      ranks.push_back(row->Rank);
    return ranks;
  };
  EXPECT_THAT(window(59, 30), ElementsAre(4, 5, 6, 7, 8));
  EXPECT_THAT(window(55, 30), ElementsAre(4, 5, 6, 7, 8));
  EXPECT_THAT(window(33, 30), ElementsAre(13, 14, 15, 16, 17));
  EXPECT_THAT(window(0, 30), ElementsAre(27, 28, 29, 30, 31));
  EXPECT_THAT(window(0, 4), ElementsAre(4, 5));
  EXPECT_THAT(window(0, 1), IsEmpty());
}

TEST_F(LeagueEngine, UniqueScoresFallBackOnZerosWhenThereAreTooFew) {
  // Below 4 there are four different scores. Asked for five, it gives 1 to 3 in order and fills up
  // with zeros; asked for four, it gives each once, in no set order.
  EXPECT_THAT(LeagueProgressController::GenerateUniqueScores(4, 5), ElementsAre(1, 2, 3, 0, 0));
  EXPECT_THAT(LeagueProgressController::GenerateUniqueScores(4, 4),
              testing::UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(LeagueEngine, TimeLeftShowsItsTwoLargestUnits) {
  // What is left over is cut, not rounded: 59min 59.999s stays 59:59, and 51h 4min is 2 days 3
  // hours without its minutes. A time already past gives no text.
  const std::pair<std::chrono::milliseconds, std::string> cases[] = {
      {0s, "00:00"}, {59min + 59s + 999ms, "59:59"}, {1h, "01h 00m"}, {51h + 4min, "02d 03h"}, {-2s, ""}};
  for (const auto& [left, text] : cases) EXPECT_EQ(LeagueController::GetTimeLeftString(left), text);
}

// At two and a half stars a win.
TEST_F(LeagueEngine, TenWinsADayUsuallyClimbTheShippedLadderAndThreeDoNot) {
  constexpr int kLeagues = 40;
  Start();
  const LeagueConfigScriptable& ladder = Leagues().Config();
  // Plays separate leagues of one tier, each on a new board, and counts those that end in a
  // promotion. They are built here, so the controller's own league takes no part.
  const auto promotions = [&](int index, int starsPerDay) {
    const LeagueConfig& tier = Leagues().GetLeagueConfig(index);
    int count = 0;
    for (int i = 0; i < kLeagues; ++i) {
      LeagueProgressController league(index, Now(), Now() + tier.Duration.ToSeconds());
      league.CreateInitialLeagueLeaderboard(tier, Get<PlayerIdentity>());
      league.UpdateOthersScores(tier.ScoreUpdateRate, ForceUpdates::All);
      // Multiplied before it is divided, so that part of a day isn't lost: over two days, 25 stars
      // a day make 50.
      league.SubmitScore(static_cast<int>(starsPerDay * tier.Duration.ToSeconds() / 24h));
      if (ladder.NextTier(index, league.PlayerRank) > index) ++count;
    }
    return count;
  };
  // The top tier is left out, as nothing lies above it. Ten wins make 25 stars, and three make
  // 7.5, taken as 8. Boards differ from one to the next, so the first limit is a share: more than
  // 26 of 40.
  for (int index = 0; index + 1 < ladder.TierCount(); ++index) {
    EXPECT_GT(promotions(index, 25), kLeagues * 2 / 3) << "tier " << index;
    EXPECT_EQ(promotions(index, 8), 0) << "tier " << index;
    EXPECT_EQ(Leagues().GetLeagueConfig(index).MinPositionToPromote(), 10) << "The texts promise the top 10";
  }
}

TEST_F(LeagueEngine, OpponentsWearPoolNamesAndMostlyThePlayersFlag) {
  _adjustConfig = [](GameConfiguration& config) {
    PlayerIdentityScriptable& data = config.LeagueConfig->Identities;
    data.ForceCountry = "PT";
    // Of these pieces just Ann may turn up in the patterns below: neither É nor Ann x, nor the
    // empty piece after the last comma, is used as a name.
    data.SourceString = "Ann,É\nAnn x,";
    data.Override();
    config.Web.CountryLookupAddress = "https://example.invalid/json/";
  };
  StartIdentity();
  EXPECT_THAT(_ports.Http.Requests, IsEmpty());
  EXPECT_EQ(_ports.Settings.GetString("VK_COUNTRY"), "PT");

  std::set<std::string> patterns;
  int compatriots = 0;
  for (int i = 0; i < 500; ++i) {
    LeaderboardEntry opponent = Get<PlayerIdentity>().GenerateRandomPlayer(7);
    // Digits vary from one name to the next. Without them, 500 names come down to the few patterns
    // they were made from.
    std::erase_if(opponent.PlayerName, [](char c) { return c >= '0' && c <= '9'; });
    patterns.insert(opponent.PlayerName);
    if (opponent.CountryCode == "PT") ++compatriots;
  }
  EXPECT_THAT(patterns, ElementsAre(".:Ann:.", "Ann", "Ann ", "Ann&Ann", "Ann_", "_-Ann-_"));
  // Four in five of 500 are 400. The margin of 40 is over four standard deviations of such a draw,
  // so chance alone hardly ever fails it.
  EXPECT_NEAR(compatriots, 400, 40);
}

class CountryLookup : public LeagueEngine {
 protected:
  // The key that requests are expected to carry. Some answers below repeat it, so that a body
  // copied into the log would be found there by LookUp.
  static constexpr const char* kKey = "Qz7RmWp2kTy9XbLc4Vd8";

  // Runs until that many requests have ended, and then for longer than it would wait for another.
  void LookUp(std::size_t answers) {
    // A country saved earlier, set before the start so that each test can tell whether the lookup
    // replaced it.
    _ports.Settings.Set("VK_COUNTRY", "DE");
    _ports.Http.Real = std::make_unique<CurlHttpClient>();
    _adjustConfig = [&](GameConfiguration& config) {
      config.Web.CountryLookupAddress = _server.Url() + "/json/";
    };
    StartIdentity();
    // The requests are real and take real time, so game time is run in half seconds until the
    // answers are in.
    ASSERT_TRUE(Eventually([&] {
      RunFor(0.5s);
      return _ports.Http.Answers == answers;
    }));
    RunFor(12s);
    EXPECT_EQ(_server.Requests().size(), answers);
    EXPECT_FALSE(Logged(kKey));
  }

  LoopbackServer _server;
};

TEST_F(CountryLookup, TriesAgainUntilTheServiceNamesACountry) {
  // The refusal isn't the last word: a second request follows, and its answer replaces DE.
  _server.Answer(403, std::string("bad key ") + kKey);
  _server.Answer(200, R"({"countryCode": "PT"})");
  LookUp(2);
  // The space after the key ends the address in the request line, so nothing may follow the key.
  EXPECT_THAT(_server.Requests().back(), StartsWith(std::string("GET /json/?key=") + kKey + " "));
  EXPECT_TRUE(Get<PlayerIdentity>().IsCountryDeterminated());
  EXPECT_EQ(_ports.Settings.GetString("VK_COUNTRY"), "PT");
}

TEST_F(CountryLookup, KeepsTheSavedCountryAfterThreeFailures) {
  // Three kinds of failure: a status that rules out a well-formed body, a good status with a body
  // that isn't JSON, and a connection that is dropped. No fourth request may follow.
  _server.Answer(500, R"({"countryCode": "PT"})");
  _server.Answer(200, std::string("<html>") + kKey);
  _server.HangUp();
  LookUp(3);
  EXPECT_TRUE(Logged("Can't fetch location data"));
  EXPECT_FALSE(Get<PlayerIdentity>().IsCountryDeterminated());
  EXPECT_EQ(Get<PlayerIdentity>().PlayerCountry().CountryCode, "DE");
}

TEST_F(CountryLookup, TakesAnUnlistedCountryAsTheUnknownOne) {
  // Codes are matched by case, so pt isn't PT. It still counts as an answer: nothing more is
  // asked, and XX replaces the saved DE.
  _server.Answer(200, R"({"countryCode": "pt"})");
  LookUp(1);
  EXPECT_EQ(_ports.Settings.GetString("VK_COUNTRY"), "XX");
}

}  // namespace
}  // namespace Vaskel
