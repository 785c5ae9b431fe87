/*
 * Plays the leagues from the home screen, on a clock that the tests move by hand. A test writes
 * its saved values, and often a whole league record, before the launch; it then lets the league
 * end, by advancing the clock, or plays a level, and compares the board, the coins and the saved
 * record. Other features' popups can come up at home, so Reach() works through them, and
 * SettleAtHome() and OpenTheBoard() build on it. The parameterised suites repeat one story for
 * several ways of leaving a level or ending the game, to show that stars and rewards are neither
 * lost nor paid twice.
 */
#include <algorithm>

#include "core/saved/player_data.h"
#include "leagues/league_system.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/screen_guide.h"
#include "support/journey_test.h"
#include "support/league_records.h"
#include "support/level_test.h"

namespace Vaskel {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int kCoins = 1000;
// These are scores, not ranks: on the still league's board 59 comes second, 35 fourteenth and 3
// thirtieth.
constexpr int kSecond = 59, kFourteenth = 35, kThirtieth = 3;
// The bot wins a small level with nearly all its time left.
constexpr int kStarsOfAWin = 3;
constexpr const char* kHomeButton = "ViewMainMenu/OnLeagueClick";
constexpr const char* kBlocker = "TooltipManager/OnTapAnywhere";
constexpr const char* kContinue = "PopupEOLPart2League/_buttonNext";
constexpr const char* kClaim = "PopupGenericRewards/ClaimRewards";
// The second cup on the board, counted from 1. It is silver, whose league index is 1 because those
// count from 0.
constexpr const char* kSilverCup = "ViewLeagueHome/OnTap#2";

// The leagues open at level 2 here, so that few other features are about.
class LeagueJourney : public JourneyTest {
 protected:
  // The league has an hour to go.
  void LaunchInLeague(int tier, int score, int levelNumber = 8) {
    // The remote configuration and the saved values must be in place before Launch(), for the game
    // starts from them.
    _game.SetRemoteConfig(R"({"_leagues_starting_level": 2})");
    Set("LEVEL_INDEX", levelNumber - 1);
    Set("COINS", kCoins);
    // The tier counts as reached but no chest is saved as claimed, so a player who starts in
    // silver still has the silver chest to open.
    Set("Leagues_HighestRankReached", tier);
    Set(kLeagueRecordKey, RecordOf(StillLeague(tier, score, _game.Platform().Clock.Now() + 1h)));
    Launch();
    // Comes after Launch(), since Get() asks the running game for its configuration.
    ShrinkLevels(Get<GameConfiguration>(), 1);
  }

  // Two hours pass where LaunchInLeague() left one, so the league is an hour over. The clock
  // belongs to the platform, so this works between two runs as well.
  void EndTheLeague() { _game.Platform().Clock.Advance(2h); }

  // Waits for a button, and goes through the other features' popups meanwhile.
  void Reach(std::string_view button) {
    // Each of up to 20 rounds gives the button a second to appear. If it doesn't, the popup on top
    // is taken to be another feature's, and the button the bot would choose there is tapped.
    for (int tries = 0; tries < 20 && !FindButton(button); ++tries) {
      if (_game.WaitUntil([&] { return FindButton(button).has_value(); }, 1s)) break;
      const std::string top = SettledScreen();
      // Only a popup is tapped away, and never the one that the wanted button belongs to: while
      // waiting for `PopupGenericRewards/ClaimRewards`, PopupGenericRewards is left alone.
      if (!top.starts_with("Popup") || button.starts_with(top)) continue;
      // Kept in a variable because `onward` points into its Buttons; a temporary would be gone
      // before the tap.
      const Sight sight = Look();
      if (const SeenButton* onward = ChooseButton(top, sight.Buttons)) _game.Tap(onward->Position);
    }
    WaitForButton(button, 1s);
  }

  // A popup may still come up just after the home button is first seen, so the way is cleared a
  // second time after a pause.
  void SettleAtHome() {
    Reach(kHomeButton);
    Wait(1.5s);
    Reach(kHomeButton);
  }

  void OpenTheBoard() {
    SettleAtHome();
    Press(kHomeButton);
    WaitForScreen("ViewLeagueHome");
  }

  void KillAndLaunch() {
    // The game gets no orderly end, so the next launch has only what was saved by this moment.
    _game.Kill();
    Launch();
  }

  // Reads the record from the saved values and not from the running game, so it shows what a kill
  // would leave behind. value() throws if the record can't be read.
  UserLeagues Record() { return UserLeagues::FromJson(Saved().GetString(kLeagueRecordKey), 4).value(); }
  // Ranks count from 1 and tiers from 0: CoinsFor(2, 0) is second place in bronze.
  static int CoinsFor(int rank, int tier) { return Get<LeagueSystem>().GetLeagueRankCoinReward(rank, tier); }
  static int CoinsInSilverChest() {
    const auto& chest = Get<LeagueSystem>().GetLeagueCoinsRewardsConfig(1).RankUpgradeChestRewards;
    return std::ranges::find_if(chest, &EconomyItemAmount::IsCoins)->Value;
  }
};

TEST_F(LeagueJourney, NeitherButtonOpensAnythingWhileTheLeaguesAreLocked) {
  // No remote configuration is set here, so the leagues keep their own starting level. Index 7 is
  // level 8, well below the 32 that the locked button tells.
  Set("LEVEL_INDEX", 7);
  Launch();
  Reach("ViewMainMenu/OnLeagueLockedClick");
  Press("ViewMainMenu/OnLeagueLockedClick");
  Reach("BottomNavigationMenu/_lockedVisuals");
  Press("BottomNavigationMenu/_lockedVisuals");
  Wait(1s);
  EXPECT_FALSE(Look().HasScreen("ViewLeagueHome"));
  EXPECT_TRUE(Look().HasText("Level 32"));
  EXPECT_FALSE(Saved().Has(kLeagueRecordKey));
}

TEST_F(LeagueJourney, ThePlayersRowFollowsTheLanguage) {
  _game.SetRemoteConfig(R"({"_leagues_starting_level": 2})");
  Set("LEVEL_INDEX", 7);
  Launch();
  OpenTheBoard();
  EXPECT_TRUE(Look().HasText("You"));
  for (const auto& [language, you] :
       std::vector<std::pair<std::string, std::string>>{{"German", "Du"},
                                                        {"French", "Toi"},
                                                        {"Spanish", "Tú"},
                                                        {"Italian", "Tu"},
                                                        {"Portuguese", "Você"}}) {
    SCOPED_TRACE(language);
    Press("BottomNavigationMenu/_homeToggle");
    Press("ViewMainMenu/OnOptionsClick");
    Press("PopupOptions/OnLanguagesClick");
    Press("PopupLanguages/" + language);
    Press("PopupLanguages/_closeButton");
    _game.Back();
    OpenTheBoard();
    EXPECT_TRUE(Look().HasText(you));
    EXPECT_FALSE(Look().HasText("You"));
  }
}

TEST_F(LeagueJourney, ALeagueThatEndedWhileTheGameWasClosedPromotesAndPaysCoinsAndChest) {
  LaunchInLeague(0, kSecond);
  // The game is closed before the clock moves, so the ending is discovered by the launch and not
  // by a running game.
  _game.Quit();
  EndTheLeague();
  Launch();
  Reach(kBlocker);
  EXPECT_TRUE(Look().HasText("Bronze League"));
  EXPECT_TRUE(Look().HasText("Finished"));
  EXPECT_THAT(Events("analytics"),
              IsSupersetOf({"league_rank:bronze:2", "league_rank:bronze:5", "league_rank:bronze:0"}));
  Press(kBlocker);
  Press("ViewLeagueHome/OnSkipPress");
  // Two rewards follow on the same button, first the coins for second place and then the
  // promotion's chest. The coins are read between the two, before the chest is added.
  Press(kClaim);
  EXPECT_EQ(Look().Coins, kCoins + CoinsFor(2, 0));
  Press(kClaim);
  WaitForButton("BottomNavigationMenu/_homeToggle");
  EXPECT_TRUE(Look().HasText("Silver League"));
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());

  // The promotion has already paid the silver chest, so a tap on its cup must neither open a
  // reward nor add coins. The saved list holds one flag for each tier, with silver second.
  Press(kSilverCup);
  Wait(1s);
  EXPECT_THAT(Look().Screens, ElementsAre("ViewLeagueHome"));
  EXPECT_EQ(Look().Coins, kCoins + CoinsFor(2, 0) + CoinsInSilverChest());
  EXPECT_EQ(Saved().GetString("Leagues_ClaimedRankUpRewards"), "0,1,0,0");
  EXPECT_EQ(Saved().GetInt("Leagues_Played"), 1);
}

// Killed during the promotion's animation, and then while its chest is shown.
TEST_F(LeagueJourney, APromotionThatIsKilledHalfwayOffersItsChestAgainAndPaysEverythingOnce) {
  LaunchInLeague(0, kSecond);
  OpenTheBoard();
  EndTheLeague();
  // The league ends under the open board, so the promotion plays there; its skip button is the
  // sign that it has begun.
  WaitForButton("ViewLeagueHome/OnSkipPress");
  KillAndLaunch();
  Reach(kClaim);
  EXPECT_TRUE(Look().HasText("Promotion rewards")) << "The chest is offered as it would have been";
  EXPECT_TRUE(Look().HasScreen("ViewLeagueHome"));
  EXPECT_EQ(Look().Coins, kCoins + CoinsFor(2, 0));

  // Killed with the chest on show and its button not pressed. The next launch counts the chest's
  // coins without offering it, so the payment doesn't wait for the press.
  KillAndLaunch();
  SettleAtHome();
  EXPECT_THAT(Look().Screens, ElementsAre("ViewMainMenu")) << "A chest that is paid isn't offered again";
  EXPECT_EQ(Look().Coins, kCoins + CoinsFor(2, 0) + CoinsInSilverChest());
  EXPECT_EQ(Saved().GetString("Leagues_ClaimedRankUpRewards"), "0,1,0,0");
  OpenTheBoard();
  Press(kSilverCup);
  Wait(1s);
  EXPECT_THAT(Look().Screens, ElementsAre("ViewLeagueHome"));
  EXPECT_EQ(Look().Coins, kCoins + CoinsFor(2, 0) + CoinsInSilverChest());
}

TEST_F(LeagueJourney, AStayIsReportedAtHomeOnceHoweverOftenItWasQueued) {
  LaunchInLeague(1, kFourteenth);
  OpenTheBoard();
  EndTheLeague();
  Wait(2s);
  // The game has had two seconds to queue the report by itself. This queues it again, and still
  // only one popup may come and only one reward be paid.
  Get<LeagueSystem>().QueueShowLeagueEnded();
  EXPECT_FALSE(Look().HasText("35")) << "The board is the new league's";
  _game.Back();
  WaitForScreen("PopupLeagueEnded");
  EXPECT_TRUE(Look().HasText("14"));
  EXPECT_TRUE(Look().HasText("35"));
  Press("PopupLeagueEnded/OnNextPress");
  Press(kClaim);
  Wait(2s);
  EXPECT_THAT(Look().Screens, ElementsAre("ViewMainMenu"));
  // With a reward of 0 the next check would hold even if nothing had been paid.
  ASSERT_GT(CoinsFor(14, 1), 0);
  EXPECT_EQ(Look().Coins, kCoins + CoinsFor(14, 1));
  EXPECT_EQ(Record().Current.LeagueIndex, 1);
  EXPECT_TRUE(Record().Previous.ResultClaimed);
}

TEST_F(LeagueJourney, ADemotionPassesInSilenceAndLeavesTheChestToBeClaimed) {
  LaunchInLeague(1, kThirtieth);
  SettleAtHome();
  EndTheLeague();
  OpenTheBoard();
  EXPECT_TRUE(Look().HasText("Bronze League"));
  // The result is marked as claimed although nothing was shown or paid, so it can't be reported
  // later.
  EXPECT_TRUE(Record().Previous.ResultClaimed);
  EXPECT_EQ(Look().Coins, kCoins);

  Press("ViewLeagueHome/OnTap#3");
  Wait(0.5s);
  EXPECT_TRUE(Look().HasText("x300")) << "A chest out of reach only tells what is in it";
  Wait(2s);
  EXPECT_FALSE(Look().HasText("x300"));
  // The player is back in bronze, but silver was reached once and its chest never claimed, so the
  // cup still opens.
  Press(kSilverCup);
  Press(kClaim);
  EXPECT_EQ(Look().Coins, kCoins + CoinsInSilverChest());
}

TEST_F(LeagueJourney, AResultThatWasNeverSeenIsPaidWhenTheNextLeagueEnds) {
  LaunchInLeague(0, kFourteenth);
  SettleAtHome();
  EndTheLeague();
  Wait(2s);
  // Long enough for the league that followed to end too, while the first one's result still hasn't
  // been shown.
  _game.Platform().Clock.Advance(25h);
  Wait(2s);
  Relaunch();
  EXPECT_EQ(Look().Coins, kCoins + CoinsFor(14, 0));
}

TEST_F(LeagueJourney, ALeagueThatEndsDuringALevelWaitsForItsStars) {
  LaunchInLeague(0, 40);
  // The top ten move up, so rank 11 just misses. The win's three stars decide it: 40 + 3 = 43
  // brings the promotion checked at the end.
  ASSERT_EQ(Record().Current.PlayerRank, 11);
  SettleAtHome();
  Press("ViewMainMenu/PlayButton");
  Wait(1s);
  EndTheLeague();
  PlayLevels(_game, 1);
  WaitForButton(kContinue);
  Wait(2s);
  EXPECT_TRUE(Look().HasText("Finished"));
  EXPECT_THAT(Events("sound"), Contains("ui_ranking_land"));
  // The ended league stays the current one while the end screen is up. Closing it sooner would
  // rank the player without the stars of this win.
  EXPECT_FALSE(Record().Previous.Exists());

  Press(kContinue);
  Reach(kBlocker);
  EXPECT_EQ(Record().Previous.Score, 40 + kStarsOfAWin);
  EXPECT_EQ(Record().Current.Score, 0);
  EXPECT_EQ(Record().Current.LeagueIndex, 1);
}

// How the game stops after the win: in order from the end screen, killed without waiting for that
// screen, or killed while it is up.
enum class Halt { Quit, KillAtTheWin, KillOnTheEndScreen };

class LeagueEndsInALevelJourney : public LeagueJourney, public testing::WithParamInterface<Halt> {};

// The level begins ten minutes before the league's end and is won after it.
TEST_P(LeagueEndsInALevelJourney, ALevelsStarsGoToTheLeagueItWasPlayedInHoweverTheGameEnds) {
  LaunchInLeague(0, 40);
  SettleAtHome();
  _game.Platform().Clock.Advance(50min);
  Wait(1s);
  Press("ViewMainMenu/PlayButton");
  Wait(1s);
  // 50 minutes and then 10 minutes 30 seconds make 60:30, half a minute past the hour that the
  // league had left.
  _game.Platform().Clock.Advance(10min + 30s);
  PlayLevels(_game, 1);
  switch (GetParam()) {
    case Halt::Quit:
      WaitForScreen("PopupEOLPart2League");
      Relaunch();
      break;
    case Halt::KillAtTheWin: KillAndLaunch(); break;
    case Halt::KillOnTheEndScreen:
      WaitForScreen("PopupEOLPart2League");
      ASSERT_EQ(Record().Current.Score, 40) << "Killed before the stars are handed in";
      KillAndLaunch();
      break;
  }
  Reach(kBlocker);
  EXPECT_EQ(Record().Previous.Uid, "still");
  EXPECT_EQ(Record().Previous.Score, 40 + kStarsOfAWin);
  EXPECT_EQ(Record().Current.Score, 0);
  EXPECT_EQ(Record().Current.LeagueIndex, 1) << "Promoted on the level's stars";
}

INSTANTIATE_TEST_SUITE_P(, LeagueEndsInALevelJourney,
                         testing::Values(Halt::Quit, Halt::KillAtTheWin, Halt::KillOnTheEndScreen));

// A save from the league's first day, opened with the clock at New Year's Day.
TEST_F(LeagueJourney, ALeagueThatBeginsAheadOfTheClockHasNoLongerToGoThanItsLength) {
  _game.SetRemoteConfig(R"({"_leagues_starting_level": 2})");
  Set("LEVEL_INDEX", 7);
  // Taken before the clock is set to another date, so that the league's beginning then lies in the
  // future.
  const DateTime begins = _game.Platform().Clock.Now();
  Set(kLeagueRecordKey, RecordOf(GrowingLeague(0, 13, begins, 24h)));
  _game.Platform().Clock.Set(Calendar::MakeDate(2027, 1, 1) + 12h);
  Launch();
  ShrinkLevels(Get<GameConfiguration>(), 1);
  OpenTheBoard();
  // The time left is held to the league's own 24 hours. Counted from the saved beginning, it would
  // also include the gap between the two dates.
  EXPECT_TRUE(Look().HasText("23h 59m"));
  EXPECT_TRUE(Look().HasText("13"));

  Press("BottomNavigationMenu/_homeToggle");
  SettleAtHome();
  PlayLevels(_game, 1);
  Press(kContinue);
  SettleAtHome();
  Relaunch();
  OpenTheBoard();
  // The minutes are left open because the level and the relaunch took some of them; the prefix
  // fits 23h 50m to 23h 59m. What matters is that the relaunch didn't start the 24 hours afresh.
  EXPECT_TRUE(std::ranges::any_of(Look().Texts, [](const SeenText& seen) {
    return seen.Text.starts_with("23h 5");
  })) << "Under a day to go";
  EXPECT_EQ(Record().Current.Uid, "growing");
  EXPECT_EQ(Record().Current.Score, 13 + kStarsOfAWin);
  EXPECT_LE(Record().Current.EndDateTime - _game.Platform().Clock.Now(), 24h);
}

enum class Ending { GiveUp, Win, WinAndKill };

class LeagueEndingJourney : public LeagueJourney, public testing::WithParamInterface<Ending> {};

// The phone slept through the league's end, in a level that began hours after the opponents last moved.
TEST_P(LeagueEndingJourney, ALeagueThatEndsDuringALevelIsRankedOnItsOpponentsEndScores) {
  const Ending way = GetParam();
  _game.SetRemoteConfig(R"({"_leagues_starting_level": 2})");
  Set("LEVEL_INDEX", 7);
  Set(kLeagueRecordKey, RecordOf(GrowingLeague(0, 13, _game.Platform().Clock.Now(), 24h)));
  Launch();
  ShrinkLevels(Get<GameConfiguration>(), 1);
  SettleAtHome();
  // The opponents get an update at 18 hours, before the level begins. The later step of 6 hours 30
  // minutes ends at 24:30, past the league's end, so their growth in between must be made up when
  // the league is closed.
  _game.Platform().Clock.Advance(18h);
  Wait(2s);
  Press("ViewMainMenu/PlayButton");
  Reach("ViewGame/OnOptionsClick");
  _game.Platform().Clock.Advance(6h + 30min);
  Wait(1s);

  int shownRank = 0;
  if (way == Ending::GiveUp) {
    Press("ViewGame/OnOptionsClick");
    Press("PopupOptions/OnHomePress");
    Press("PopupConfirmEndGame/OnHomePress");
  } else {
    PlayLevels(_game, 1);
    WaitForButton(kContinue);
    Wait(2s);
    EXPECT_TRUE(Look().HasText("Finished"));
    // The rank shown at the end of the level is noted before the league is closed, to be compared
    // with the final one.
    shownRank = Record().Current.PlayerRank;
    if (way == Ending::Win) Press(kContinue);
    if (way == Ending::WinAndKill) KillAndLaunch();
  }
  SettleAtHome();

  const LeagueProgressController ended = Record().Previous;
  ASSERT_EQ(ended.Uid, "growing");
  EXPECT_EQ(ended.Score, way == Ending::GiveUp ? 13 : 13 + kStarsOfAWin);
  // 1439 * 60 is 86,340 seconds, or 23h 59m of the league's 24 hours. An opponent left at the
  // 18-hour update would stand near 64,800 and fail here.
  EXPECT_THAT(ended.Leaderboard, Each(Field(&LeaderboardEntry::ScoreUpdatedAt, AnyOf(0, 1439 * 60))))
      << "Each opponent grew to the league's end";

  // Works the rank out again from the scores. Only opponents strictly ahead count, so with four
  // ahead the player is fifth, and a tie doesn't push the player down.
  const auto ahead = std::ranges::count_if(ended.Leaderboard, [&](const LeaderboardEntry& row) {
    return !row.IsPlayer && row.DisplayScore() > ended.Score;
  });
  EXPECT_EQ(ended.PlayerRank, ahead + 1);
  // Giving up shows no board at the end of the level, so there shownRank is still 0.
  if (way != Ending::GiveUp)
    EXPECT_EQ(shownRank, ended.PlayerRank) << "The board at the end of the level is the final one";
  EXPECT_EQ(Record().Current.LeagueIndex, 0) << "Only the top ten move up";
}

INSTANTIATE_TEST_SUITE_P(, LeagueEndingJourney,
                         testing::Values(Ending::GiveUp, Ending::Win, Ending::WinAndKill));

// What the player does after a win. DoubleAndLeave doubles the stars before going on, and the two
// kills fall before the end screen is waited for and half a second after its button is there.
enum class Leaving { WithoutScreens, ToNextLevel, ToHome, Quit, KillAtOnce, KillAfterClimb, DoubleAndLeave };

class LeagueStarsJourney : public LeagueJourney, public testing::WithParamInterface<Leaving> {};

TEST_P(LeagueStarsJourney, AWinsStarsReachTheLeagueOnce) {
  using enum Leaving;
  const Leaving way = GetParam();
  // The level decides what follows a win: after level 3 no end screen is expected, after level 5
  // the button leads to the next level, and after level 8 it leads home.
  const int levelNumber = way == WithoutScreens ? 3 : way == ToNextLevel ? 5 : 8;
  LaunchInLeague(0, kFourteenth, levelNumber);
  PlayLevels(_game, 1);
  if (way != WithoutScreens && way != KillAtOnce) WaitForButton(kContinue);
  switch (way) {
    case WithoutScreens: break;
    // Falls through on purpose: the doubled stars still have to be taken along by the same button.
    case DoubleAndLeave: Press("PopupEOLPart2League/_buttonX2"); [[fallthrough]];
    case ToNextLevel:
    case ToHome: Press(kContinue); break;
    case Quit:
      Wait(0.5s);
      Relaunch();
      break;
    case KillAfterClimb: Wait(0.5s); [[fallthrough]];
    case KillAtOnce: KillAndLaunch(); break;
  }
  Wait(4s);
  // From 35, a plain win gives 35 + 3 = 38 and a doubled one 35 + 6 = 41. A win handed in twice
  // would also give 41, which is why the plain cases matter.
  const int expected = kFourteenth + kStarsOfAWin * (way == DoubleAndLeave ? 2 : 1);
  EXPECT_EQ(Look().Level, levelNumber + 1);
  EXPECT_EQ(Record().Current.Score, expected);
  EXPECT_EQ(Get<PlayerData>().StarsData.Total(), expected);
  EXPECT_EQ(Saved().GetInt("Leagues_StarsHandedIn"), 0) << "The next win would come short";
}

INSTANTIATE_TEST_SUITE_P(, LeagueStarsJourney,
                         testing::Values(Leaving::WithoutScreens, Leaving::ToNextLevel, Leaving::ToHome,
                                         Leaving::Quit, Leaving::KillAtOnce, Leaving::KillAfterClimb,
                                         Leaving::DoubleAndLeave));

}  // namespace
}  // namespace Vaskel
