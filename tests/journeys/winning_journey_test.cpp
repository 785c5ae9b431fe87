/*
 * Clears a level and follows its rewards through the end screens, the doubling ad, the request for
 * a rating and the offer of the die, until they are in the saved game. LaunchAndClear writes the
 * level and the balance, starts the game, shrinks the levels and plays one to its last match.
 * ClearLevel then notes the coins earned in `_prize`, from which the tests work out the balances
 * they expect. Saved values are Set before a launch, while the configuration is changed after it.
 * Several tests quit or kill the game on the way and launch it again, to see that a reward is paid
 * once and not lost.
 */
#include <algorithm>
#include <cstdlib>

#include "core/config/levels_db.h"
#include "core/services/game_actions_flags.h"
#include "core/time/calendar.h"
#include "economy/end_of_level/screen_end_win.h"
#include "features/dice/feature_dice_config.h"
#include "features/dice/feature_dice_system.h"
#include "support/journey_test.h"
#include "support/level_test.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCoins = 500;
constexpr const char* kContinue = "PopupEOLPart2Rewards/_buttonNext";
constexpr const char* kDouble = "PopupEOLPart2Rewards/_buttonX2";

// `_prize` holds the coins of one level and is replaced by the next ClearLevel, so a test over
// several levels keeps its own running sum.
class WinningJourney : public JourneyTest {
 protected:
  // Returns in the frame of the last match.
  void LaunchAndClear(int levelNumber, bool isHard = false) {
    Set("LEVEL_INDEX", levelNumber - 1);
    Set("COINS", kCoins);
    Launch();
    // The configuration is changed once it is loaded, and before the play button starts the level.
    // HardLevel is written even when false, so the level's own setting doesn't matter.
    ShrinkLevels(Get<GameConfiguration>(), 1);
    Get<GameConfiguration>().LevelsDB->GetLevel(levelNumber - 1).Level.HardLevel = isHard;
    Press("ViewMainMenu/PlayButton");
    ClearLevel();
  }

  void ClearLevel() {
    TapCubesByKind();
    // Read in the frame of the last match, before an ad can double the entry or a screen can pay
    // it out.
    const auto coins = Get<LevelManager>().PendingEarnedLevelRewards().HasCoins();
    // A failed ASSERT leaves just this function, and it compiles because the function returns
    // void.
    ASSERT_TRUE(coins);
    _prize = coins->Value;
  }

  void WaitForLevel(int levelNumber) {
    // Both parts are needed: the right number alone doesn't tell that play has begun.
    WaitUntil("the next level", [&] { return Look().Level == levelNumber && Look().State == "ActivePlay"; });
    Wait(0.5s);
    EXPECT_THAT(Look().Screens, ElementsAre("ViewGame"));
    // No end screen may be left on the stack beneath or above the game.
    EXPECT_EQ(Look().StackDepth, 1u);
  }

  // Counts from the last ForgetEvents, so a test that wants one level's sounds forgets the earlier
  // ones first.
  long Heard(std::string_view sound) { return std::ranges::count(Events("sound"), sound); }

  // The coins that the level just cleared has earned.
  int _prize = 0;
};

TEST_F(WinningJourney, LevelThreeLeadsStraightOnAndTheNextOnesThroughTheirRewards) {
  Set("SEEN_POWERUP_magnet", 1);
  LaunchAndClear(3);
  WaitForLevel(4);
  EXPECT_EQ(Heard("ui_win"), 0);
  // The running sum over the levels. Level 3 has already paid, without an end screen.
  int coins = kCoins + _prize;
  EXPECT_EQ(Look().Coins, coins);

  for (const int level : {4, 5}) {
    ClearLevel();
    // Without this, the stars of level 5 would be counted on top of those of level 4, giving six
    // instead of three.
    ForgetEvents();
    WaitForButton(kContinue);
    EXPECT_EQ(Heard("ui_star_arrive"), 3);
    EXPECT_TRUE(Look().HasText("x" + std::to_string(_prize)));
    EXPECT_FALSE(Look().HasButton(kDouble)) << "Ads begin after level 5";
    EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
    // The rewards are on show but not yet paid: the balance moves when the screen is left.
    EXPECT_EQ(Look().Coins, coins);
    // Level 4 is left by the button and level 5 by the back key, as both have to lead on to the
    // next level.
    level == 4 ? Press(kContinue) : _game.Back();
    WaitForLevel(level + 1);
    // The sum grows inside the check, which works because gtest evaluates its arguments once.
    EXPECT_EQ(Look().Coins, coins += _prize);
  }
}

TEST_F(WinningJourney, LevelSevenLeadsHomeWhereTheCoinsFlyInAndAnAdThatIsClosedEarlyUsesUpTheOffer) {
  // The ad is closed without earning its reward. The button has to disappear all the same, and the
  // prize stays single.
  _game.Platform().Plugin.SetAdEnding(AdEnding::Close);
  LaunchAndClear(7);
  Press(kDouble);
  Wait(2s);
  EXPECT_FALSE(Look().HasButton(kDouble));

  Press(kContinue);
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Look().Level, 8);
  EXPECT_EQ(Look().StackDepth, 1u);
  // At this moment the coins are still on their way, so the balance is the old one. The counter's
  // text is what shows their arrival.
  EXPECT_EQ(Look().Coins, kCoins);
  WaitUntil("the counter", [&] { return Look().HasText(std::to_string(kCoins + _prize)); });
  EXPECT_GT(Heard("ui_coin_arrive"), 1);
}

TEST_F(WinningJourney, AnAdDoublesEveryShownRewardEvenIfTheGameIsKilledAsItEnds) {
  LaunchAndClear(7, true);
  WaitForScreen("PopupEOLPart1Stars");
  // A reference to the rewards of the running game, so it must not be used after Kill. The
  // additions come while the stars are showing, before the rewards' own screen opens.
  RewardsCollection& earned = Get<LevelManager>().PendingEarnedLevelRewards();
  earned.Add(Get<PlayerData>().RoadTotalData, 3);
  earned.Add(*Get<GameConfiguration>().Items.at("undo"), 2);
  const int undos = Saved().GetInt("GAME_EFFECT_undo");

  bool hasDoubled = false;
  // Stands for the subscriber. The callback writes to `hasDoubled`, which is declared first and so
  // outlives it.
  const Object listener;
  GameActionsFlags::EndRewardsCollected().Subscribe(&listener, [&] { hasDoubled = true; });
  Press(kDouble);
  EXPECT_EQ(Heard("ui_star_arrive"), 6) << "A hard level lights a second row";
  WaitUntil("the ad's end", [&] { return hasDoubled; });
  // This screen doesn't double the road's items, so the 3 stay 3, while the 2 undos come to 4 in
  // the saved game below.
  EXPECT_EQ(earned.HasRoadAccItems()->Value, 3);

  _game.Kill();
  Launch();
  EXPECT_EQ(Look().Coins, kCoins + 2 * _prize);
  EXPECT_EQ(Saved().GetInt("GAME_EFFECT_undo"), undos + 4);
}

// Each screen's ad doubles, in the frame of its end, every earned reward of the kinds that the screen shows,
// tile or none, and nothing else. Late entries stand for rewards whose tiles aren't there.
TEST_F(WinningJourney, AnAdDoublesTheKindsThatItsScreenShowsEvenWithoutTheirTiles) {
  struct Case {
    const char* DoubleButton;
    bool HasLeagues, IsOneScreen;
    // How many times over each kind ends up: coins, stars, a power-up, the road's total.
    int Coins, Stars, PowerUp, Road;
  };
  // The last four numbers are factors, with 1 for a kind that the screen leaves alone. On
  // ScreenEndWin the 4 late stars stay 4 and the 2 late undos become 4.
  const Case cases[] = {
      {kDouble, false, false, 2, 2, 2, 1},
      {"ScreenEndWin/_buttonX2", false, true, 2, 1, 2, 1},
      {"PopupEOLPart2League/_buttonX2", true, false, 2, 2, 1, 1},
  };
  for (const Case& screen : cases) {
    SCOPED_TRACE(screen.DoubleButton);
    // Has to come before the launch. Nothing in the loop takes it back, so the case with leagues
    // stands last.
    if (screen.HasLeagues) _game.SetRemoteConfig(R"({"_leagues_starting_level": 2})");
    LaunchAndClear(7);
    if (screen.IsOneScreen) {
      WaitForButton(kContinue);
      UIManager::ShowScreen<ScreenEndWin>();
    }
    WaitForButton(screen.DoubleButton);
    RewardsCollection& earned = Get<LevelManager>().PendingEarnedLevelRewards();
    // The entry is kept, not its number, so that the check after the press sees the doubled value.
    const RewardsCollection::Entry coins = earned.HasCoins();
    auto& player = Get<PlayerData>();
    auto& undo = *Get<GameConfiguration>().Items.at("undo");
    // Append makes entries of their own even for kinds already earned, so the 5 late coins can be
    // checked apart from the prize.
    earned.Append({player.CoinsData, 5});
    earned.Append({player.StarsData, 4});
    earned.Append({undo, 2});
    earned.Append({player.RoadTotalData, 3});
    // The last four entries, in the order in which they were appended: coins, stars, undo, road.
    const std::vector<RewardsCollection::Entry> late(earned.Items().end() - 4, earned.Items().end());
    // Read anew in each round, because LaunchAndClear resets the level and the coins but not the
    // power-ups.
    const int undos = Saved().GetInt("GAME_EFFECT_undo");

    Press(screen.DoubleButton);
    // No wait comes before these checks, since the doubling has to be done in the frame of the
    // press.
    EXPECT_EQ(coins->Value, screen.Coins * _prize);
    EXPECT_EQ(late[0]->Value, screen.Coins * 5);
    EXPECT_EQ(late[1]->Value, screen.Stars * 4);
    EXPECT_EQ(late[2]->Value, screen.PowerUp * 2);
    EXPECT_EQ(late[3]->Value, screen.Road * 3);

    _game.Kill();
    Launch();
    EXPECT_EQ(Look().Coins, kCoins + screen.Coins * (_prize + 5));
    EXPECT_EQ(Saved().GetInt("GAME_EFFECT_undo"), undos + screen.PowerUp * 2);
    _game.Kill();
  }
}

// The ad ends in the frame of the tap, and what it earns is saved with that frame.
TEST_F(WinningJourney, AnAdThatEndsAtOnceIsPaidEvenIfTheGameIsKilledInTheNextFrame) {
  LaunchAndClear(7);
  Press(kDouble);
  _game.Kill();
  Launch();
  EXPECT_EQ(Look().Coins, kCoins + 2 * _prize);
}

// Leaving before the ad has ended would leave its double unpaid.
TEST_F(WinningJourney, TheWayOnWaitsForTheEndOfTheDoublingAd) {
  LaunchAndClear(7);
  WaitForButton(kDouble);
  // From here on an ad doesn't end by itself. The test ends it with the two messages below, the
  // reward first and the closing after it.
  _game.Platform().Plugin.SetAdEnding(AdEnding::None);
  Press(kDouble);
  _game.Back();
  Wait(1s);
  EXPECT_FALSE(Look().HasButton(kContinue));
  // Neither the back key nor a second of waiting may leave the screen while the ad runs.
  EXPECT_EQ(Look().Screens.back(), "PopupEOLPart2Rewards");
  _game.Message("OnRewardedCompleted", "");
  _game.Message("OnRewardedClosed", "");
  Press(kContinue);
  WaitForScreen("ViewMainMenu");
  Wait(3s);
  EXPECT_EQ(Look().Coins, kCoins + 2 * _prize);
}

TEST_F(WinningJourney, TheOptionsDoNotOpenOverTheCelebration) {
  LaunchAndClear(7);
  WaitUntil("the win", [&] { return Look().State == "GameEnded"; });
  // Pressed after the win and before its popups. The exact list below shows that the options
  // opened neither at once nor later.
  Press("ViewGame/OnOptionsClick");
  WaitForButton(kContinue);
  EXPECT_THAT(Look().Screens, ElementsAre("ViewGame", "PopupEOLPart1Stars", "PopupEOLPart2Rewards"));
}

TEST_F(WinningJourney, WithOnlyStarsEarnedTheStarsScreenLeavesByItself) {
  LaunchAndClear(4);
  WaitForScreen("PopupEOLPart1Stars");
  RewardsCollection& earned = Get<LevelManager>().PendingEarnedLevelRewards();
  // Takes the coins out of what is pending, so that only stars are left. The rewards' screen then
  // has nothing to show, and play goes on without a press.
  earned.ClaimAndClear(earned.HasCoins());
  WaitForLevel(5);
  EXPECT_EQ(Get<PlayerData>().StarsData.Total(), 3);
}

TEST_F(WinningJourney, ARatingIsAskedForOnTheWayHomeOnceADay) {
  // No year has a day 400, so this can't be today. RATE_LAST_DAY gets the same number below, to
  // make the request due again.
  Set("APP_FIST_DAY", 400);
  Set("DAILY_KEY", Calendar::DayOfYear(_game.Platform().Clock.Now()));
  LaunchAndClear(11);
  Press(kContinue);
  Press("PopupRateApp/OnMaybeLaterClick");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Look().Level, 12);

  _game.Quit();
  // The same level on the same day: the request was made in the run before, so the way leads
  // straight home.
  LaunchAndClear(11);
  Press(kContinue);
  WaitForScreen("ViewMainMenu");

  _game.Quit();
  Set("RATE_LAST_DAY", 400);
  LaunchAndClear(11);
  Press(kContinue);
  Press("PopupRateApp/_starsButtons#5");
  WaitForScreen("PopupConfirmation");
  EXPECT_EQ(Look().Level, 11) << "The level waits for the thanks";
  _game.Back();
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Look().StackDepth, 1u);
}

TEST_F(WinningJourney, GoingOnFromTheEndScreensOffersTheDieOnItsTurnsBeforeTheLevelMovesOn) {
  LaunchAndClear(9);
  // Changed after the level is cleared but before the way on is pressed, which is when the offer
  // is decided. The wins of levels 9, 10 and 11 then bring an offer, none, and an offer.
  auto& dice = *Get<GameConfiguration>().FeatureDiceConfig;
  dice.StartingLevelNumber = 9;
  dice.OfferEveryLevels = 3;
  dice.OfferInSession = 2;
  const auto winAndGoOn = [&] {
    Press(kContinue);
    // Accepts either outcome, so that the caller can check which one it was.
    WaitUntil("home or the die",
              [&] { return SettledScreen() == "ScreenFeatureDice" || Look().State == "Menu"; });
  };
  const auto playNext = [&] {
    WaitForButton("ViewMainMenu/PlayButton");
    Press("ViewMainMenu/PlayButton");
    ClearLevel();
  };

  // The first counted win: one throw ends the offer, although an ad could pay for another.
  winAndGoOn();
  ASSERT_EQ(SettledScreen(), "ScreenFeatureDice");
  EXPECT_EQ(Look().Level, 9);
  Press("ScreenFeatureDice/ThrowButton");
  WaitForScreen("PopupFeatureDiceRewardOpen");
  EXPECT_EQ(Look().Level, 9) << "The level waits for the die";
  Press("PopupFeatureDiceRewardOpen/OnClaimPress");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Look().Level, 10);

  // The second, with the free throw ready again, is not its turn.
  _game.Platform().Clock.Advance(7h);
  playNext();
  winAndGoOn();
  EXPECT_EQ(Look().State, "Menu");
  EXPECT_EQ(Look().Level, 11);

  // The third is, and the offer may be left.
  playNext();
  winAndGoOn();
  ASSERT_EQ(SettledScreen(), "ScreenFeatureDice");
  Press("ScreenFeatureDice/_skipButton");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Look().Level, 12);
  // The offers after levels 9 and 11 have used up OfferInSession, the second one although it was
  // skipped.
  EXPECT_FALSE(Get<FeatureDiceSystem>().CheckAndShowOffer().IsRunning()) << "A third offer in one run";
}

// PLUCK_EVERY_FRAME=1 tries them all, which takes minutes.
TEST_F(WinningJourney, QuittingOrBeingKilledBetweenTheLastMatchAndHomeLosesAndDoublesNothing) {
  // It is enough that the variable is set, even to 0. Otherwise the moments tried are 0, 47, 94
  // and so on.
  const int stride = std::getenv("PLUCK_EVERY_FRAME") ? 1 : 47;
  bool hasCollected = false;
  // Ends once the counter has shown the prize, so the whole stretch from the last match to the
  // coins' arrival is covered.
  for (int frames = 0; !hasCollected; frames += stride) {
    for (const bool isKilled : {false, true}) {
      SCOPED_TRACE(testing::Message() << (isKilled ? "killed" : "quit") << " after " << frames << " frames");
      LaunchAndClear(7);
      const int lives = Look().Lives;
      for (int frame = 0; frame < frames; ++frame) {
        // On the rewards' screen the back key leads on, since frames alone would leave the game
        // waiting there.
        SettledScreen() == "PopupEOLPart2Rewards" ? _game.Back() : _game.RunFrames(1);
      }
      // Has to be read before the game ends: after the launch below, the full amount is there
      // however far this round came.
      hasCollected = Look().HasText(std::to_string(kCoins + _prize));

      isKilled ? _game.Kill() : _game.Quit();
      Launch();
      // Holds right after the launch and even for 0 frames, so a prize not yet paid has to be made
      // up for as the game starts.
      ASSERT_EQ(Look().Coins, kCoins + _prize);
      ASSERT_EQ(Look().Level, 8);
      // The furthest level won, from which a level that can't be read is mended.
      ASSERT_EQ(Saved().GetInt("FistTimeCompleted"), 7);
      ASSERT_EQ(Look().Lives, lives);
      // The debt must be struck off once it is paid, or a later launch would pay it again.
      ASSERT_FALSE(RewardsLedger::Current().OwesAnything());
      _game.Kill();
    }
    // Keeps the loop from running on for ever if the counter doesn't get there.
    ASSERT_LT(frames, _game.FramesIn(20s)) << "The coins never arrived";
  }
}

TEST_F(WinningJourney, TheOneScreenEndingDoublesTheCoinsAndLeadsHome) {
  LaunchAndClear(7);
  WaitForButton(kContinue);
  UIManager::ShowScreen<ScreenEndWin>();
  WaitForScreen("ScreenEndWin");
  Wait(1s);
  EXPECT_TRUE(Look().HasText("2/5")) << "The chapter's bar has moved on";
  Press("ScreenEndWin/_buttonX2");
  Wait(3s);
  EXPECT_FALSE(Look().HasButton("ScreenEndWin/_buttonX2"));
  Press("ScreenEndWin/_buttonHome");
  // Waits for the first change, which must already be the full sum. A prize paid in two parts
  // would fail the next check.
  WaitUntil("the coins", [&] { return Look().Coins != kCoins; });
  EXPECT_EQ(Look().Coins, kCoins + 2 * _prize);
  EXPECT_EQ(Look().Level, 8);
}

// Every way out of an end screen passes the request for a rating, when it is due, before the level is closed.
TEST_F(WinningJourney, EveryWayOutOfTheOneScreenEndingAsksForTheRatingFirst) {
  // The ways out end in different places, so each brings its own test for having arrived.
  struct Way {
    const char* Button;
    std::function<bool(const Sight&)> IsThere;
  };
  const Way ways[] = {
      {"ScreenEndWin/_buttonNext", [](const Sight& sight) { return sight.State == "ActivePlay"; }},
      {"ScreenEndWin/_buttonHome",
       [](const Sight& sight) { return sight.Screens == std::vector<std::string>{"ViewMainMenu"}; }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.Button);
    // Not the first day, and today's gift is taken.
    Set("APP_FIST_DAY", 1);
    Set("DAILY_KEY", Calendar::DayOfYear(_game.Platform().Clock.Now()));
    // Written in each round, because the request made in the round before changes these values.
    Set("RATE_LAST_DAY", -1);
    Set("RATE_COUNT_DISPLAYS", 0);
    LaunchAndClear(14);
    WaitForButton(kContinue);
    UIManager::ShowScreen<ScreenEndWin>();
    WaitForScreen("ScreenEndWin");
    Press(way.Button);
    // A second press straight after the first must neither ask twice nor skip a level, which the
    // count of 1 and level 15 below confirm.
    _game.Press(way.Button);
    WaitForScreen("PopupRateApp");
    EXPECT_EQ(Look().Level, 14);
    Press("PopupRateApp/_closeButton");
    WaitUntil("the way out", [&] { return way.IsThere(Look()); });
    EXPECT_EQ(Look().Level, 15);
    EXPECT_EQ(Saved().GetInt("RATE_COUNT_DISPLAYS"), 1);
    _game.Kill();
  }
}

}  // namespace
}  // namespace Vaskel
