/*
 * Plays small levels through the whole game and checks what win streaks and boosters do around a
 * level's start, its restart and its win. The saved settings and remote values a test starts from
 * go in before the launch; after it, the tests drive states and popups by hand and let time run
 * between the checks. Level numbers count from one but the saved index from zero, so level 24 is
 * index 23.
 */
#include <algorithm>
#include <climits>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_info_sticky.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "core/config/levels_db.h"
#include "core/flow/game_manager.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "economy/boosters/popup_offer_booster.h"
#include "economy/effects/game_effect.h"
#include "economy/win_streak/popup_win_streak_unlock.h"
#include "economy/win_streak/win_streak_configuration.h"
#include "support/level_test.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

class BoostersTest : public LevelTest {
 protected:
  BoostersTest() { UseSmallLevels(1); }

  static BoostersAndWinStreakSystem& Boosters() { return Get<BoostersAndWinStreakSystem>(); }
  const WinStreakConfigurationScriptableObject& Streak() const { return *Config().WinStreakConfig; }
};

// The streak starts to count at level 23 and stays within 0 to 3. At level 24 a win takes 2 to 3
// and leaves 3 at 3, while a loss drops it to 0. Saved values outside the range count as its
// nearest end: -7 is taken as 0 and gives 1, and INT_MAX gives 3 without overflowing.
TEST_F(BoostersTest, TheStreakCountsWinsUpToThreeFromItsLevelOnWhateverWasSaved) {
  Launch();
  const struct {
    int Level, Saved;
    bool Win;
    int After;
  } cases[] = {{22, 0, true, 0},  {23, 0, true, 1},  {24, 2, true, 3},      {24, 3, true, 3},
               {24, 3, false, 0}, {24, -7, true, 1}, {24, INT_MAX, true, 3}};
  for (const auto& [level, saved, win, after] : cases) {
    Player().LevelIndexData.Set(level - 1);
    PlayerData::WinStreak().Set(saved);
    Streak().OnLevelFinished(win);
    EXPECT_EQ(_ports.Settings.GetInt("WIN_STREAK"), after) << "level " << level << ", streak " << saved;
  }
}

TEST_F(BoostersTest, SwitchedOffTheOfferStillComesFirstInARunOnHardLevelsAndInDailyPuzzles) {
  _remoteConfig = R"({"_sop_boosters": false})";
  _ports.Settings.Set("LEVEL_INDEX", 23);
  Launch();
  EXPECT_FALSE(Boosters().AreSuppressed());
  // The switch bites only after the run's first offer has had its turn, so the boosters count as
  // suppressed only once play is reached.
  Enter(States().StartingReset);
  RunUntilPlaying();
  EXPECT_TRUE(Boosters().AreSuppressed());

  States().GameMode.Set(GameMode::DailyPuzzle);
  EXPECT_FALSE(Boosters().AreSuppressed());
  // Back to the classic mode, so that the last check rests on the hard level alone.
  States().GameMode.Set(GameMode::Classic);
  Config().LevelsDB->GetLevel(23).Level.HardLevel = true;
  EXPECT_FALSE(Boosters().AreSuppressed());
}

TEST_F(BoostersTest, ABoostersFirstLevelGrantsSomeAndPromisesMore) {
  StartLevel(19);
  RunFor(1s);
  const GameEffectSO& lightning = *Boosters().FirstTimeBooster();
  EXPECT_EQ(lightning.Id, BoosterIds::lightning);
  EXPECT_EQ(lightning.Total(), lightning.RewardBOP);
  WinLevel();
  // The promised part comes on top of the first grant, and is looked for only after the pending
  // rewards are collected.
  Levels().SafetyCollectAllPendingRewards();
  EXPECT_EQ(lightning.Total(), lightning.RewardBOP + lightning.RewardEOP);
}

TEST_F(BoostersTest, ARestartAmongTheLightningLeavesAWholeBoardThatCanBeTapped) {
  _ports.Settings.Set("WIN_STREAK", 3);
  StartLevel(24);
  // Taps that are still closed show that the restart falls among the lightning; on a quiet board
  // the test would prove nothing.
  ASSERT_FALSE(Get<ShapeInputHandler>().AllowCubeInteraction);
  Levels().DropGameTryReset();
  RunUntilPlaying();
  RunFor(2s);
  EXPECT_TRUE(Get<ShapeInputHandler>().AllowCubeInteraction);
  // Four whole trios, so the dropped attempt has cost the new board no cube.
  EXPECT_EQ(Get<ShapeDisplayer>().CubesLeft(), 12);
  EXPECT_LT(Timer().RemainingTime(), 120s);
}

// Taps closed by a glued pair's flight are for the pair to open again, even as the level's start ends.
TEST_F(BoostersTest, TheStartLeavesTapsShutWhileAGluedPairFlies) {
  // Assigning this replaces any adjustment set earlier, so the levels are shrunk here as well.
  _adjustConfig = [](GameConfiguration& config) {
    ShrinkLevels(config, 1);
    for (LevelData& level : config.LevelsDB->Levels) level.Stages.front().StickyPairs = 2;
  };
  _ports.Settings.Set("LEVEL_INDEX", 23);
  _ports.Settings.Set("SEEN_OBSTACLE_sticky", 1);
  Launch();
  RunFor(0.5s);
  Get<GameManager>().OnUserStartCurrentLevel();
  auto& offer = UIManager::GetScreen<PopupOfferBooster>();
  // The condition also acts: it dismisses the offer at each poll, whenever it opens, until the
  // start has gone on to play.
  ASSERT_TRUE(RunUntil([&offer] {
    offer.TriggerHide();
    return States().IsStayingIn(States().ActivePlay);
  }));
  RunFor(1.1s);

  auto& board = Get<ShapeDisplayer>();
  const CubeList cubes = board.GetCubesList();
  const auto glued = std::ranges::find_if(cubes, [](const CubeElement* cube) {
    const ObstacleInfoSticky* pair = ObstacleInfoSticky::Of(*cube);
    return pair && pair->IsSourceCube && cube->IsAvailable();
  });
  // An assertion, not an expectation, because the end iterator must not be dereferenced below.
  ASSERT_NE(glued, cubes.end());
  ASSERT_TRUE(Get<ShapeInputHandler>().AllowCubeInteraction);
  board.TryCollectCube(*glued, TrayCollectBehaviour::Default);
  RunFor(0.4s);
  EXPECT_FALSE(Get<ShapeInputHandler>().AllowCubeInteraction);
  RunFor(1s);
  EXPECT_TRUE(Get<ShapeInputHandler>().AllowCubeInteraction);
  // One tap takes both cubes of the pair: 12 - 2 = 10.
  EXPECT_EQ(board.CubesLeft(), 10);
}

TEST_F(BoostersTest, AChoiceForARetryThatLacksALifeEndsAtHome) {
  StartLevel(24);
  // Dropping the attempt uses up the only life, so the retry can't begin and the choice made for
  // it must be forgotten.
  Player().LivesData.Set(1);
  Boosters().InitializeBoosterOffer();
  Levels().DropGameTryReset();
  ASSERT_TRUE(RunUntil([] { return States().IsStayingIn(States().Menu); }));
  EXPECT_FALSE(Boosters().BoostersWereChosen());
}

TEST_F(BoostersTest, TheStreaksIntroductionIsPresentedOnce) {
  _ports.Settings.Set("LEVEL_INDEX", 22);
  Launch();
  RunFor(0.5s);
  const Task<> intro = Streak().VerifyAndPresentIntro(true);
  RunFor(1s);
  auto& popup = UIManager::GetScreen<PopupWinStreakUnlock>();
  ASSERT_TRUE(popup.IsOpen());
  popup.OnStartClick();
  ASSERT_TRUE(RunUntil([&] { return !intro.IsRunning(); }));
  // The first task runs until the popup's button is pressed; a later call has nothing to show and
  // is finished at once.
  EXPECT_FALSE(Streak().VerifyAndPresentIntro(false).IsRunning());
}

}  // namespace
}  // namespace Vaskel
