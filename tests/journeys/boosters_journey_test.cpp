/*
 * Plays shrunken levels by touch to check what boosters and the win streak do to the board, the
 * clock and the save. A test sets saved values, launches to a screen by pressing through whatever
 * comes first, makes its choices and then waits until the boosters have acted. Effects are read
 * from the screen as missing cubes or added time, and costs from the saved counts. The levels are
 * shrunk after a launch and before play begins, so each helper that launches to a screen does both
 * in that order.
 */
#include <fmt/format.h>

#include <algorithm>

#include "economy/combo/combo_box_config.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "support/journey_test.h"
#include "support/level_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kOffer = "PopupOfferBooster";
constexpr const char* kPlay = "PopupOfferBooster/_playButton";
// Of a shrunken level.
constexpr std::size_t kCubes = 12;
constexpr Seconds kLevelTime = 120s;

class BoostersJourney : public JourneyTest {
 protected:
  // Two of each booster are owned at the start, which is what the later counts are measured
  // against. A test may set other values as long as it does so before launching.
  BoostersJourney() {
    Set("LEVEL_INDEX", 23);
    Set("GAME_EFFECT_lightning", 2);
    Set("GAME_EFFECT_extra_time", 2);
  }

  void LaunchTo(std::string_view screen) {
    Launch();
    ShrinkLevels(Get<GameConfiguration>(), 1);
    PressOnTo(screen);
  }

  // Through whatever stands before that screen.
  void PressOnTo(std::string_view screen) {
    // Gives up after 80 steps of half a second, about 40 seconds. The loop reports nothing itself;
    // the wait below fails if the screen was not reached.
    for (int step = 0; step < 80; ++step) {
      const Sight sight = Look();
      const std::string top = sight.Screens.empty() ? "" : sight.Screens.back();
      if (top == screen) break;
      // With no button to choose, the step only waits, which lets animations and loading pass.
      if (const SeenButton* button = ChooseButton(top, sight.Buttons)) _game.Tap(button->Position);
      Wait(0.5s);
    }
    WaitForScreen(screen, 2s);
    EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  }

  void WaitForBoosters() {
    WaitUntil("the level", [&] { return Look().State == "ActivePlay"; });
    // Boosters strike after play has become active, so cubes and time are compared only after this
    // pause. The assertion ends this helper alone, and the calling test goes on after a failure.
    Wait(3.5s);
    ASSERT_TRUE(StagePlayer::CanAct());
  }

  void ClearLevel() {
    TapAllCubes();
    WaitUntil("the win", [&] { return Look().State == "GameEnded"; });
  }

  // Alike ones in a row, so that the tray never fills.
  void TapAllCubes() {
    // The cubes are looked up once, and each is tapped where it stood then. This returns right
    // after the last tap, before the win is shown, which the tests of the last match depend on.
    std::vector<SeenCube> cubes = Look().Cubes;
    std::ranges::sort(cubes, {}, &SeenCube::Kind);
    for (const SeenCube& cube : cubes) {
      _game.Tap(cube.At.value());
      Wait(0.15s);
    }
  }

  void AskToRestart() {
    Press("ViewGame/OnOptionsClick");
    Press("PopupOptions/OnRestartPress");
    WaitForScreen("PopupConfirmEndGame");
  }

  // Runs out of time, and chooses lightning in the failed level's row.
  void FailChoosingLightning() {
    LaunchTo(kOffer);
    Press(kPlay);
    WaitForBoosters();
    // Cuts the clock to a fifth of a second, so that the level is lost at once with its cubes
    // still on the board.
    Get<TimeSystem>().SetupForLevelStarting(0.2s);
    PressOnTo("PopupLevelFailed");
    Press("PopupLevelFailed/lightning");
  }

  int Owned(const std::string& booster) { return Saved().GetInt("GAME_EFFECT_" + booster); }
  int Streak() { return Saved().GetInt("WIN_STREAK"); }
};

TEST_F(BoostersJourney, AComboPlaysRisingNotesAndPaysWithTheLevel) {
  Set("LEVEL_INDEX", 10);
  _game.SetRemoteConfig(R"({"_CB_1": "6_3"})");
  LaunchTo("ViewGame");
  WaitForBoosters();
  const int coins = Look().Coins;
  // Drops the sounds made on the way here, so that the notes below belong to this level alone.
  ForgetEvents();
  ClearLevel();
  std::vector<std::string> notes = Events("sound");
  std::erase_if(notes, [](const std::string& clip) { return !clip.starts_with("merge_"); });
  // Twelve cubes make four trios. The third match completes the combo, so the fourth starts again
  // from the lowest note, and the coins below include the combo's reward once.
  EXPECT_THAT(notes, ElementsAre("merge_1", "merge_2", "merge_3", "merge_1"));

  Relaunch();
  const auto& config = Get<GameConfiguration>();
  EXPECT_EQ(Look().Coins, coins + Get<LevelManager>().GetPendingLevelRewards().HasCoins()->Value +
                              config.ComboBarConfig->GetLevelInfo(0).Reward.Value);
}

TEST_F(BoostersJourney, LeavingTheOfferCostsNothingAndOnlyWhatIsChosenActs) {
  LaunchTo(kOffer);
  const int lives = Look().Lives;
  Press("PopupOfferBooster/lightning");
  Press("PopupOfferBooster/OnHomePress");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Look().State, "Menu");
  EXPECT_EQ(Look().Lives, lives);

  PressOnTo(kOffer);
  // Each press of a tile turns its choice on or off. Lightning is pressed here and again after the
  // streak's popup, so it ends up off; had the choice from the abandoned offer survived, the same
  // two presses would leave it on and three cubes would be gone.
  Press("PopupOfferBooster/lightning");
  Press("PopupOfferBooster/extra_time");
  Press("PopupOfferBooster/OnWinStreakInfoPress");
  Press("PopupWinStreakUnlock/_playButton");
  Press("PopupOfferBooster/lightning");
  Press(kPlay);
  WaitForBoosters();
  EXPECT_EQ(Look().Cubes.size(), kCubes);
  EXPECT_GT(Look().TimeLeft, kLevelTime + 20s);
  EXPECT_EQ(Owned("lightning"), 2);
  EXPECT_EQ(Owned("extra_time"), 1);
}

TEST_F(BoostersJourney, AnEmptyTileSellsItsBoosterAndChoosesIt) {
  Set("GAME_EFFECT_lightning", 0);
  Set("COINS", 1000);
  LaunchTo(kOffer);
  Press("PopupOfferBooster/lightning");
  Press("PopupGetMorePowerUps/_coinsBuyButton");
  WaitForScreen(kOffer);
  // Counted after the purchase and before play. Lightning is not pressed again, so the three cubes
  // removed show that buying also chose it.
  const int bought = Owned("lightning");
  Press(kPlay);
  WaitForBoosters();
  EXPECT_EQ(Look().Cubes.size(), kCubes - 3);
  EXPECT_EQ(Owned("lightning"), bought - 1);
}

TEST_F(BoostersJourney, TheStreakGrowsPaysAndEndsWithARestart) {
  Set("WIN_STREAK", 1);
  LaunchTo(kOffer);
  Press(kPlay);
  WaitForBoosters();
  // No booster was chosen, so more than the level's 120 seconds can only come from the streak of
  // 1.
  EXPECT_GT(Look().TimeLeft, kLevelTime);

  // A restart that is called off neither skips the next offer nor leaves its choice behind.
  AskToRestart();
  Press("PopupConfirmEndGame/extra_time");
  Press("PopupConfirmEndGame/OnKeepPlayingPress");
  WaitForBoosters();
  ClearLevel();
  PressOnTo(kOffer);
  EXPECT_EQ(Streak(), 2);

  // One strike is the streak's, and one the player's own.
  const int lightnings = Owned("lightning");
  Press("PopupOfferBooster/lightning");
  Press(kPlay);
  WaitForBoosters();
  // Two strikes of three cubes each leave 6 of 12, but only the player's own is taken from the
  // saved count.
  EXPECT_EQ(Look().Cubes.size(), kCubes - 6);
  EXPECT_EQ(Owned("lightning"), lightnings - 1);

  // The choice made with the restart stands in for the offer.
  AskToRestart();
  Press("PopupConfirmEndGame/lightning");
  // In this popup OnHomePress confirms the restart. The level starts over with the chosen
  // lightning, while the streak falls to 0 and takes its extra time and its own strike with it.
  Press("PopupConfirmEndGame/OnHomePress");
  WaitForBoosters();
  EXPECT_EQ(Streak(), 0);
  EXPECT_EQ(Look().Cubes.size(), kCubes - 3);
  EXPECT_LT(Look().TimeLeft, kLevelTime);
}

// The streak that a level has won or kept is the same however the game then ends: only a level that is under
// way is given up by a quit, as by a restart.
TEST_F(BoostersJourney, TheStreakIsTheSameWhetherTheGameIsQuitKilledOrLeftOpen) {
  enum class End { Stay, Quit, Kill };
  struct Case {
    const char* When;
    bool Wins;
    Seconds After;
    End Ending;
    int Streak;
  };
  // The cases start from a streak of 1. A win makes it 2 whatever follows, a kill during play
  // keeps it at 1, and a quit during play ends it at 0.
  const Case cases[] = {
      {"at the last match", true, 0s, End::Kill, 2},   {"at the last match", true, 0s, End::Quit, 2},
      {"on the stars", true, 1.5s, End::Kill, 2},      {"on the stars", true, 1.5s, End::Quit, 2},
      {"on the rewards", true, 4s, End::Kill, 2},      {"on the rewards", true, 4s, End::Quit, 2},
      {"through the screens", true, 0s, End::Stay, 2}, {"during play", false, 0s, End::Kill, 1},
      {"during play", false, 0s, End::Quit, 0},
  };
  for (const Case& way : cases) {
    SCOPED_TRACE(testing::Message() << way.When << (way.Ending == End::Kill ? ", killed" : ", quit"));
    Set("LEVEL_INDEX", 23);
    Set("WIN_STREAK", 1);
    LaunchTo(kOffer);
    Press(kPlay);
    WaitForBoosters();
    if (way.Wins) {
      TapAllCubes();
      // Earned coins are pending as soon as the last match counts, before any screen of the win,
      // so the delay of each case is measured from that moment.
      WaitUntil("the last match", [&] {
        return static_cast<bool>(Get<LevelManager>().PendingEarnedLevelRewards().HasCoins());
      });
      Wait(way.After);
    }
    if (way.Ending == End::Stay) {
      PressOnTo(kOffer);
    } else {
      way.Ending == End::Kill ? _game.Kill() : _game.Quit();
      LaunchTo(kOffer);
    }
    EXPECT_EQ(Streak(), way.Streak);
    EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), way.Wins ? 24 : 23);
    EXPECT_TRUE(Look().HasText(fmt::format("{}/3", way.Streak))) << "The offer shows another streak";

    // Home ends nothing.
    Press("PopupOfferBooster/OnHomePress");
    WaitForScreen("ViewMainMenu");
    _game.Quit();
    Launch();
    EXPECT_EQ(Streak(), way.Streak) << "after a quit at home";
    // Ends this game so that the next case can set its saved values before launching.
    _game.Kill();
  }
}

// Between the last match and the win's screens the options would still offer to give the level up.
TEST_F(BoostersJourney, AWonLevelCanNoLongerBeGivenUp) {
  Set("WIN_STREAK", 1);
  LaunchTo(kOffer);
  Press(kPlay);
  WaitForBoosters();
  const int lives = Look().Lives;
  TapAllCubes();
  WaitUntil("the last match",
            [&] { return static_cast<bool>(Get<LevelManager>().PendingEarnedLevelRewards().HasCoins()); });
  // The press must have no effect, since giving up now would cost the streak and the level already
  // won.
  Press("ViewGame/OnOptionsClick");
  Wait(0.5s);
  EXPECT_THAT(Look().Screens, testing::Not(testing::Contains("PopupOptions")));
  PressOnTo(kOffer);
  EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), 24);
  EXPECT_EQ(Streak(), 2);
  EXPECT_EQ(Look().Lives, lives);
}

TEST_F(BoostersJourney, AFailedLevelOffersBoostersForTheRetry) {
  Set("WIN_STREAK", 1);
  FailChoosingLightning();
  Press("PopupLevelFailed/OnRestartClick");
  WaitForBoosters();
  EXPECT_EQ(Streak(), 0);
  EXPECT_EQ(Look().Cubes.size(), kCubes - 3);
  EXPECT_EQ(Owned("lightning"), 1);
}

// Only a retry takes the choice with it: a later start from home has its own offer.
TEST_F(BoostersJourney, BoostersChosenAsALevelFailsAreDroppedOnTheWayHome) {
  FailChoosingLightning();
  Press("PopupLevelFailed/OnEndClick");
  WaitForScreen("ViewMainMenu");
  PressOnTo(kOffer);
  Press(kPlay);
  WaitForBoosters();
  EXPECT_EQ(Look().Cubes.size(), kCubes);
  // A booster is paid for when a level starts with it, not when it is chosen, so dropping the
  // choice leaves both.
  EXPECT_EQ(Owned("lightning"), 2);
}

}  // namespace
}  // namespace Vaskel
