/*
 * Plays levels through the game's own screens to check how power-ups and boosters are granted,
 * sold, spent and kept. The tests write the save, launch a game on a small box level, let the bot
 * tap its way to a screen or into play, and compare saved counts with what is on screen. The order
 * matters: the save is written before the launch, and the level is altered after the launch but
 * before its play begins. Two parameterised tests at the end press and touch at random among
 * obstacles, under three kinds of gravity.
 */
#include <tuple>

#include "core/config/levels_db.h"
#include "economy/effects/game_effects_db.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/monkey.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "playtest/referee.h"
#include "support/board_test.h"
#include "support/journey_test.h"

namespace pluck {
namespace {

using namespace Vaskel;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int kMagnetLevel = 6;
constexpr int kUndoLevel = 8;
constexpr int kShuffleLevel = 12;
constexpr int kExtraSlotLevel = 16;
constexpr int kLightningLevel = 19;
constexpr int kLateLevel = 27;

class PowerUpsJourney : public JourneyTest {
 protected:
  // Units live in the save under the effect's id, so this is called before the launch that is to
  // read them.
  void Give(const std::string& id, int count) { Set("GAME_EFFECT_" + id, count); }
  int Count(const std::string& id) { return Saved().GetInt("GAME_EFFECT_" + id); }

  // The level is one plain box, which the test may change before it starts.
  LevelData& LaunchAt(int levelNumber, Vec3Int box = {3, 2, 3}) {
    // The save and the levels database count from zero, so level 6 is index 5.
    Set("LEVEL_INDEX", levelNumber - 1);
    Launch();
    // Kept in the fixture, so that the shape outlives this call while its stage is played.
    _shape = BoxShape(box);
    LevelData& level = Get<GameConfiguration>().LevelsDB->GetLevel(levelNumber - 1).Level;
    // Replaces the whole level, so every setting not named here falls back to its default. The
    // reference returned is to the game's own level, which lets a test still set HardLevel or
    // obstacles.
    return level = {.Duration = 600s, .Stages = {StageOf(_shape)}};
  }

  // Past whatever other screens come, until that one is on top; with none, until a stage can be played.
  void GoOn(std::string_view screen = {}) {
    const auto isThere = [&] { return screen.empty() ? StagePlayer::CanAct() : SettledScreen() == screen; };
    for (int step = 0; step < 40 && !isThere(); ++step) {
      // ChooseButton answers with a pointer into this list, which therefore has to live until the
      // tap.
      const std::vector<SeenButton> buttons = ReachableButtons();
      const std::string top = SettledScreen();
      _passed.push_back(top);
      if (const SeenButton* button = ChooseButton(top, buttons)) _game.Tap(button->Position);
      Wait(0.7s);
    }
    // A fatal assertion in a helper leaves only the helper: the test itself goes on after it.
    ASSERT_TRUE(isThere()) << DescribeSituation(_game);
  }

  // Begins the level again without going home. The passed screens are cleared after the change of
  // state, so that they tell of the new attempt alone.
  void Restart() {
    Get<StateMachine>().GoToState(Get<StateMachine>().StartingReset);
    Wait(0.2s);
    _passed.clear();
    GoOn();
  }

  ShapeBlueprint _shape;
  // The top screen at each step of GoOn, repeats included, from which a test can show that a card
  // or an offer did not come.
  std::vector<std::string> _passed;
};

TEST_F(PowerUpsJourney, TheMagnetIsIntroducedAtHomeAndToppedUpAtEachStartOfItsLevel) {
  LaunchAt(kMagnetLevel);
  WaitForScreen("PopupNewPowerUp");
  GoOn();
  EXPECT_EQ(Count("magnet"), 3);
  EXPECT_TRUE(Look().HasText("Level 8"));
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());

  Press("ViewGame/magnet");
  Wait(4s);
  EXPECT_EQ(Count("magnet"), 2);
  // The box holds 3 x 2 x 3 = 18 cubes, and the magnet takes a trio.
  EXPECT_EQ(Look().Cubes.size(), 15U);

  ForgetEvents();
  Press("ViewGame/shuffle");
  Wait(0.5s);
  // The shuffle unlocks at level 12, so at level 6 its button answers with a sound and leaves play
  // running.
  EXPECT_THAT(Events("sound"), Contains("refusal"));
  EXPECT_EQ(Look().State, "ActivePlay");

  Restart();
  EXPECT_THAT(_passed, Not(Contains("PopupNewPowerUp")));
  // One of the three was spent, and the new start fills the stock from 2 up to 3 again.
  EXPECT_EQ(Count("magnet"), 3);

  PlayLevels(_game, 1);
  Relaunch();
  EXPECT_EQ(Count("magnet"), 4);
}

TEST_F(PowerUpsJourney, UnitsBoughtBeforeTheUnlockAreAddedToByItsGrant) {
  Set("COINS", 1000);
  LaunchAt(kShuffleLevel - 1);
  Press("BottomNavigationMenu/_shopToggle");
  WaitForScreen("ViewShop");
  // The bundle lies further down the shop, so the list is dragged until its button can be reached,
  // 20 times at the most.
  for (int pull = 0; pull < 20 && !Look().HasButton("ViewShop/bundle_toolbox"); ++pull) {
    _game.Drag({270, 700}, {270, 450}, 0.5s);
    Wait(1s);
  }
  Press("ViewShop/bundle_toolbox");
  Wait(1s);
  ASSERT_EQ(Count("shuffle"), 3);
  Press("BottomNavigationMenu/_homeToggle");

  PlayLevels(_game, 1);
  GoOn("PopupNewPowerUp");
  GoOn();
  // Three from the bundle and three from the grant. The restart then adds nothing, since the stock
  // is not below three.
  EXPECT_EQ(Count("shuffle"), 6);
  Restart();
  EXPECT_EQ(Count("shuffle"), 6);
}

TEST_F(PowerUpsJourney, BoostersHeldBeforeTheUnlockAreAddedToOnceByItsGrant) {
  Give("lightning", 2);
  LaunchAt(kLightningLevel);
  GoOn();
  // The 2 units held and the 3 granted make 5, and the restart must not grant them again.
  EXPECT_EQ(Count("lightning"), 5);
  Restart();
  EXPECT_EQ(Count("lightning"), 5);
}

TEST_F(PowerUpsJourney, UnlimitedUsesEndWithTheirLevel) {
  Give("undo", GameEffectSO::kUnlimited);
  // One level past the undo's unlock, with the unlimited mark still in the save: play has to begin
  // with a plain count of 3.
  LaunchAt(kUndoLevel + 1);
  GoOn();
  EXPECT_EQ(Count("undo"), 3);
}

TEST_F(PowerUpsJourney, AnEmptyButtonSellsAPackForCoinsAndOneForAnAd) {
  Set("COINS", 160);
  LaunchAt(kLateLevel);
  GoOn();
  Press("ViewGame/magnet");
  WaitForScreen("PopupGetMorePowerUps");
  // With 160 coins the pack is affordable and no ad is offered. The purchase leaves 10, and the
  // undo's popup then does have the ad button.
  EXPECT_FALSE(Look().HasButton("PopupGetMorePowerUps/_adBuyButton"));
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  EXPECT_TRUE(Look().HasText("x3  150")) << "The units, the coin and the price";
  Press("PopupGetMorePowerUps/_coinsBuyButton");
  WaitForScreen("ViewGame");
  EXPECT_EQ(Count("magnet"), 3);
  EXPECT_EQ(Look().Coins, 10);

  GoOn();
  Press("ViewGame/undo");
  Press("PopupGetMorePowerUps/_adBuyButton");
  WaitForScreen("ViewGame");
  Wait(2s);
  // An ad gives a single unit, where the coins bought three, and leaves the 10 coins alone.
  EXPECT_EQ(Count("undo"), 1);
  EXPECT_EQ(Look().Coins, 10);
  EXPECT_EQ(Look().State, "ActivePlay");
}

TEST_F(PowerUpsJourney, UnitsThatWerePaidForSurviveAKillAndComeOnce) {
  for (const std::string id : {"magnet", "extra_slot"}) {
    // Two moments for the kill, shortly after the purchase and a little later, so that neither may
    // lose the units or pay them twice.
    for (const Seconds after : {0.1s, 0.6s}) {
      SCOPED_TRACE(testing::Message() << id << " " << after.count());
      Set("COINS", 150);
      Give(id, 0);
      LaunchAt(kLateLevel);
      GoOn();
      // The extra slot is sold from the tray, the magnet from the row of the game view.
      Press((id == "magnet" ? "ViewGame/" : "Tray/") + id);
      Press("PopupGetMorePowerUps/_coinsBuyButton");
      Wait(after);
      _game.Kill();
      Launch();
      EXPECT_EQ(Count(id), id == "magnet" ? 3 : 1);
      // Of 150 coins, the magnets take all and the extra slot takes 80.
      EXPECT_EQ(Look().Coins, id == "magnet" ? 0 : 70);
      // The game has to be down before the next round writes its coins and units into the save.
      _game.Kill();
    }
  }
}

TEST_F(PowerUpsJourney, TheExtraSlotIsIntroducedInItsLevelAndOpensAtOnce) {
  LaunchAt(kExtraSlotLevel);
  GoOn("PopupNewPowerUp");
  // The card comes up within the level's start, before play, unlike the magnet's, which comes at
  // home.
  EXPECT_EQ(Look().State, "StartingReset");
  GoOn();
  WaitUntil("the extra slot", [&] { return Look().TraySlots == 8; });
  // The granted unit is spent at once on the eighth slot, so none is left in stock.
  EXPECT_EQ(Count("extra_slot"), 0);
}

TEST_F(PowerUpsJourney, AHardLevelOffersTheExtraSlotOnceForOneAttempt) {
  Set("COINS", 100);
  // Set through the returned reference while the level has not started yet.
  LaunchAt(kLateLevel).HardLevel = true;
  GoOn("PopupOfferBuyPowerUp");
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  Press("PopupOfferBuyPowerUp/_coinsBuyButton");
  Wait(2s);
  GoOn();
  EXPECT_EQ(Look().TraySlots, 8);
  // The offer costs 80 of the 100 coins. The slot lasts for this attempt: after the restart the
  // tray is back to 7 and its button is there again.
  EXPECT_EQ(Look().Coins, 20);
  EXPECT_FALSE(Look().HasButton("Tray/extra_slot"));

  Restart();
  EXPECT_THAT(_passed, Not(Contains("PopupOfferBuyPowerUp")));
  EXPECT_EQ(Look().TraySlots, 7);
  EXPECT_TRUE(Look().HasButton("Tray/extra_slot"));
}

TEST_F(PowerUpsJourney, EachAttemptTakesOneExtraSlotOfAStockAsItsPlayBeginsAndKeepsTheRest) {
  // Each tuple gives the stock held, then what is left after the first attempt and after the
  // retry. A billion units are still an ordinary count that falls by one each time.
  for (const auto& [held, afterFirst, afterRetry] :
       {std::tuple{5, 4, 3}, std::tuple{1'000'000'000, 999'999'999, 999'999'998}}) {
    SCOPED_TRACE(held);
    Give("extra_slot", held);
    LaunchAt(kLateLevel);
    // Leaving from the offers before the level begins no attempt.
    GoOn("PopupOfferBooster");
    EXPECT_EQ(Count("extra_slot"), held);
    Press("PopupOfferBooster/OnHomePress");
    WaitForScreen("ViewMainMenu");
    EXPECT_EQ(Count("extra_slot"), held);
    GoOn();
    EXPECT_EQ(Look().TraySlots, 8);
    EXPECT_EQ(Count("extra_slot"), afterFirst);
    Restart();
    EXPECT_EQ(Look().TraySlots, 8);
    EXPECT_EQ(Count("extra_slot"), afterRetry);
    _game.Kill();
  }
}

TEST_F(PowerUpsJourney, TheExtraSlotIsNotSoldForTheLastFewCubes) {
  Give("magnet", 2);
  LaunchAt(kLateLevel, {3, 2, 2});
  GoOn();
  // The box has 12 cubes. The first magnet leaves 9 and the slot is still sold; the second leaves
  // 6 and its button is gone.
  for (const bool isStillSold : {true, false}) {
    Press("ViewGame/magnet");
    Wait(2s);
    EXPECT_EQ(Look().HasButton("Tray/extra_slot"), isStillSold);
  }
}

TEST_F(PowerUpsJourney, NothingIsSpentBetweenTheLastMatchAndTheWin) {
  Give("freeze", 3);
  // Six cubes make two trios, which the bot soon clears.
  LaunchAt(kLateLevel, {3, 1, 2});
  GoOn();
  StagePlayer player(_game);
  for (int act = 0; act < 20 && !Look().Cubes.empty(); ++act) {
    if (StagePlayer::CanAct()) player.Act();
    Wait(StagePlayer::kTimePerAct);
  }
  WaitUntil("the last match", [&] { return Look().Cubes.empty() && Look().Tray.empty(); });
  ForgetEvents();
  // A unit of the extra slot that arrives now, as an ad's or a purchase's would, is kept for the next level.
  Get<GameConfiguration>().PowerUpsDB->PowerUpExtraSlot->Increment(1);
  // Read after the unit has arrived: the tray must not grow for it, and the unit stays in stock.
  const int slots = Look().TraySlots;
  // Presses the freeze every four frames for as long as the state is still play. The count of 3
  // afterwards shows that no press was honoured.
  while (Look().State == "ActivePlay") {
    _game.Press("ViewGame/freeze");
    _game.RunFrames(4);
  }
  EXPECT_EQ(Look().State, "GameEnded");
  EXPECT_EQ(Count("freeze"), 3);
  EXPECT_EQ(Count("extra_slot"), 1);
  EXPECT_EQ(Look().TraySlots, slots);
  EXPECT_THAT(Events("sound"), Contains("refusal"));
}

class PowerUpsJourneyWith : public PowerUpsJourney, public testing::WithParamInterface<GravityType> {
 protected:
  // So many that a stock should not run out, since a press on an empty button opens the shop popup
  // instead of using the effect.
  static constexpr int kPlenty = 500;

  // Large enough to regroup.
  void StartAmongObstacles() {
    for (const char* id : {"magnet", "undo", "shuffle", "freeze"}) Give(id, kPlenty);
    LevelStageConfiguration& stage = LaunchAt(kLateLevel, {6, 4, 6}).Stages.front();
    stage.Gravity = GetParam();
    // Changed before GoOn starts the level, as the board is built from these values.
    stage.ChainX1 = stage.ChainX2 = stage.Ice = stage.StickyPairs = 3;
    GoOn();
  }
};

TEST_P(PowerUpsJourneyWith, PowerUpsPressedInAnyRhythmClearAStageFullOfObstacles) {
  StartAmongObstacles();
  const Referee referee(_game);
  StagePlayer player(_game);
  // Drawn from the game's seed, so the same seed repeats the same presses.
  RandomStream random(_game.Seed());
  GameEffectSO& lightning = *Get<GameConfiguration>().BoostersDB->Find(BoosterIds::lightning);
  // Magnet and undo stand twice and are picked twice as often, two times in six against one.
  const std::array paths{"ViewGame/magnet", "ViewGame/magnet",  "ViewGame/undo",
                         "ViewGame/undo",   "ViewGame/shuffle", "ViewGame/freeze"};

  for (int move = 0; move < 600 && Get<ShapeDisplayer>().CubesLeft() > 0; ++move) {
    _game.Press(random.Pick(paths));
    // As the combo meter's reward, it strikes whatever else is going on.
    if (move % 17 == 0) lightning.Execute(nullptr, true);
    _game.RunFrames(random.Range(0, 20));
    // The bot adds cubes only while more than three slots are free, so it does not fill the tray
    // by itself.
    if (StagePlayer::CanAct() && Get<Tray>().GetAvailableSpaces() > 3) player.Act();
  }
  WaitUntil("the win", [&] { return Look().State == "GameEnded"; });
  // Shows that each of the four was really used at least once in the run.
  for (const char* id : {"magnet", "undo", "shuffle", "freeze"}) EXPECT_LT(Count(id), kPlenty) << id;
}

// Touches at random, quits and kills among effects that overlap, with the referee watching every frame.
TEST_P(PowerUpsJourneyWith, TheMonkeyWithPlentyOfEveryEffectBreaksNothing) {
  // Given before StartAmongObstacles, which launches the game.
  for (const char* id : {"lightning", "extra_time", "extra_slot"}) Give(id, kPlenty);
  StartAmongObstacles();
  // The event looked for at the end has to come from the monkey's own play.
  ForgetEvents();
  RunMonkey(_game, 10'000);
  EXPECT_THAT(Events("analytics"), Contains(testing::StartsWith("level_bonus_used")));
}

INSTANTIATE_TEST_SUITE_P(Gravity, PowerUpsJourneyWith,
                         testing::Values(GravityType::None, GravityType::Ground, GravityType::Center));

}  // namespace
}  // namespace pluck
