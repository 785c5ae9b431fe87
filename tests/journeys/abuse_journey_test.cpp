// The short forms of what scripts/soak does at length.

#include <fmt/format.h>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/monkey.h"
#include "playtest/soak/career.h"
#include "playtest/soak/hostile_remote.h"
#include "playtest/soak/spoilt_saves.h"
#include "support/journey_test.h"
#include "support/level_test.h"

namespace pluck {
namespace {

using namespace Vaskel;
using testing::IsEmpty;

// Every feature is open.
constexpr int kLateLevel = 46;

class AbuseJourney : public JourneyTest {
 protected:
  // LEVEL_INDEX counts from zero while the level shown counts from one, so 45 is saved to stand at
  // level 46. The values must be set before the launch that reads them.
  void LaunchLate() {
    Set("LEVEL_INDEX", kLateLevel - 1);
    Set("COINS", 5000);
    Launch();
  }

  // Shrinks the levels of the running game's configuration, so it needs a launched game, and it
  // repeats the shrinking on each call because a relaunch may have come between.
  void WinASmallLevel() {
    ShrinkLevels(Get<GameConfiguration>(), 1);
    PlayLevels(_game, 1);
  }
};

TEST_F(AbuseJourney, LevelAfterLevelLeavesNothingBehind) {
  LaunchLate();
  ShrinkLevels(Get<GameConfiguration>(), 1);
  // The argument is the last level to be won. This first career wins 46 to 48, so that the first
  // snapshot is of a game that has already gone through several levels; the second wins 49 and 50,
  // which leaves level 51 showing.
  PlayCareer(_game, kLateLevel + 2, Restarts::Off);
  const Sight before = Look();
  PlayCareer(_game, kLateLevel + 4, Restarts::Off);
  const Sight after = Look();
  EXPECT_EQ(after.Level, kLateLevel + 5);
  EXPECT_EQ(after.StackDepth, before.StackDepth);
  // The home view's own doings vary a little, and the pools are still filling.
  EXPECT_LE(after.Live.Tasks, before.Live.Tasks + 1);
  // Two levels lie between the snapshots, so one more tween left behind by each would make 2 and
  // fail. In the same way six more nodes for each level would make 12, which the next check
  // refuses.
  EXPECT_LE(after.Live.Tweens, before.Live.Tweens + 1);
  EXPECT_LT(after.Live.Nodes, before.Live.Nodes + 12);
}

TEST_F(AbuseJourney, TheMonkeyGetsAroundALateGameAndLeavesItPlayable) {
  LaunchLate();
  const MonkeyReport report = RunMonkey(_game, 6'000);
  EXPECT_GE(report.Frames.size(), 6);
  EXPECT_TRUE(report.Frames.contains("ViewGame"));
  // The monkey may stop on any screen, so the proof that the game is still playable starts from a
  // fresh launch on the save it left.
  Relaunch();
  WinASmallLevel();
}

TEST_F(AbuseJourney, ALevelCanBeWonWithEverySavedKeySpoilt) {
  LaunchLate();
  WinASmallLevel();
  using enum Nonsense;
  for (const Nonsense nonsense : {Negative, Least, Huge, Vast, Empty, Garbled, OtherType}) {
    // The callback is what must still succeed on the spoilt save. Its failures are gathered in the
    // report, and the number of the nonsense tells which round they belong to.
    const SpoilReport report = SpoilSavedData(_game, nonsense, Keys::AllAtOnce, [this] { WinASmallLevel(); });
    EXPECT_THAT(report.Failures, IsEmpty()) << "nonsense " << static_cast<int>(nonsense);
  }
}

// The shop's tab and the top bar's coins and lives stay on screen for a moment after the play button.
TEST_F(AbuseJourney, AButtonOfTheHomeViewTappedAsALevelBeginsOpensNothingOverIt) {
  Set("LEVEL_INDEX", 8);
  Launch();
  for (const char* button :
       {"BottomNavigationMenu/_shopToggle", "TopBar/OnAddClick", "TopBar/OnAddClick#2"}) {
    SCOPED_TRACE(button);
    WaitForScreen("ViewMainMenu");
    Wait(3s);
    // The position is read while the home view still stands, because the tap below comes after the
    // play button and aims at where this button was.
    const Vec2 at = FindButton(button).value().Position;
    Press("ViewMainMenu/PlayButton");
    _game.Tap(at + Vec2(0, 16));
    Wait(4s);
    EXPECT_THAT(Look().Screens, testing::ElementsAre("ViewGame"));
    EXPECT_EQ(Look().State, "ActivePlay");
    // Goes back home through the options, since the next round begins by waiting for the main
    // menu.
    Press("ViewGame/OnOptionsClick");
    Press("PopupOptions/OnHomePress");
    Press("PopupConfirmEndGame/OnHomePress");
  }
}

TEST_F(AbuseJourney, SavedCountsBelowZeroReadAsZero) {
  for (const char* key : {"LEVEL_INDEX", "LEVEL_STAGE_INDEX", "COINS"}) Set(key, -7);
  Launch();
  const Sight sight = Look();
  // An index of zero is shown as level 1, whereas the stage is shown as it is saved.
  EXPECT_EQ(sight.Level, 1);
  EXPECT_EQ(sight.Stage, 0);
  EXPECT_EQ(sight.Coins, 0);
}

TEST_F(AbuseJourney, AHugeSavedLevelDoesNotBuryThePlayerInChapterChests) {
  // The save claims that chests were last shown at level 40, with an enormous number of levels
  // since. One win must still come to its end rather than to a queue of chests.
  Set("LEVEL_INDEX", 2'000'000'000);
  Set("CH_Reward_LastLevelNumberDisplayed", 40);
  Launch();
  WinASmallLevel();
  EXPECT_EQ(Look().State, "GameEnded");
}

// What a win shows is what the next launch shows, after a kill as after a quit.
TEST_F(AbuseJourney, CountsAtTheMostThatALaunchKeepsGrowNoFurther) {
  Set("LEVEL_INDEX", 999'999'999);
  Set("COINS", 999'999'990);
  Launch();
  // The first win takes the index from 999,999,999 to 1,000,000,000 and the second leaves it
  // there, which shows as level 1,000,000,001. The ten coins of room are used up in the same way.
  for (int win = 0; win < 2; ++win) WinASmallLevel();
  Wait(3s);
  EXPECT_EQ(Look().Level, 1'000'000'001);
  EXPECT_EQ(Look().Coins, 1'000'000'000);
  EXPECT_EQ(Saved().GetInt("COINS"), 1'000'000'000);
  _game.Kill();
  Launch();
  EXPECT_EQ(Look().Level, 1'000'000'001);
  EXPECT_EQ(Look().Coins, 1'000'000'000);
}

TEST_F(AbuseJourney, ALevelCanBeWonUnderAHostileRemoteConfiguration) {
  LaunchLate();
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    // Names the seed in a failure, so that the same configuration can be produced again.
    SCOPED_TRACE(seed);
    RelaunchWithHostileRemoteConfig(_game, seed);
    WinASmallLevel();
  }
}

// A negative amount can't be meant: the shipped one stands.
TEST_F(AbuseJourney, ARemoteAmountIsNeitherNegativeNorLargeEnoughToOverflow) {
  for (const auto& [amount, coins] :
       {std::pair("-2147483648", 100), std::pair("-5", 100), std::pair("2147483647", 1'000'000)}) {
    // The doubled braces are single ones in the result, as in {"_initial_coins": -5}.
    _game.SetRemoteConfig(fmt::format(R"({{"_initial_coins": {}}})", amount));
    Launch();
    EXPECT_EQ(Look().Coins, coins);
    _game.Kill();
  }
}

TEST_F(AbuseJourney, ADeeplyNestedRemoteValueIsIgnoredAndTheOthersAreRead) {
  // The brackets balance, so the text is well formed, but a parser that called itself for each of
  // them could exhaust the stack. The coins come after the nested value, so reading has to get
  // past it.
  constexpr std::size_t kDepth = 200'000;
  _game.SetRemoteConfig(fmt::format(R"({{"_deep": {}{}, "_initial_coins": 777}})", std::string(kDepth, '['),
                                    std::string(kDepth, ']')));
  Launch();
  EXPECT_EQ(Look().Coins, 777);
}

class AbuseJourneyOfANewPlayer : public JourneyTest {
 protected:
  AbuseJourneyOfANewPlayer() : JourneyTest({}, Lessons::Due) {}
};

TEST_F(AbuseJourneyOfANewPlayer, AStageResumedWithoutTimeGetsAClockThatCanRunOut) {
  Set("LEVEL_STAGE_INDEX", 2);
  Set("REMAINING_TIME", -7);
  Launch();
  // Nothing is pressed here: the launch itself must lead back into the saved stage, with the stage
  // kept and only the time replaced.
  WaitUntil("the level", [&] { return Look().State == "ActivePlay"; });
  EXPECT_EQ(Look().Stage, 2);
  EXPECT_GT(Look().TimeLeft, 0s);
}

}  // namespace
}  // namespace pluck
