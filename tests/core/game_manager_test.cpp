/*
 * Checks how the game manager starts levels, from the Play button and from the developer restart.
 * Each test begins in the menu with a saved position, asks for a level and waits for the state
 * machine to reach StartingReset before it reads the player's level and stage.
 */
#include "core/flow/game_manager.h"

#include "support/game_test.h"

namespace Vaskel {
namespace {

class GameManagerTest : public GameTest {
 protected:
  // Left in the second stage of a level that no lesson belongs to.
  GameManagerTest() {
    // Stored before Launch, which loads them. Index 80 is level 81.
    _ports.Settings.Set("LEVEL_INDEX", 80);
    _ports.Settings.Set("LEVEL_STAGE_INDEX", 1);
    Launch();
  }

  bool LevelStarts() {
    return RunUntil([] { return States().IsIn(States().StartingReset); });
  }
};

TEST_F(GameManagerTest, LaunchesIntoTheMenuWithMusicAndPlayStartsTheFirstStage) {
  EXPECT_TRUE(States().IsIn(States().Menu));
  EXPECT_TRUE(
      std::ranges::any_of(_ports.Audio.Played, [](auto& clip) { return clip.starts_with("classic"); }));

  Get<GameManager>().OnUserStartCurrentLevel();
  ASSERT_TRUE(LevelStarts());
  EXPECT_EQ(Player().LevelIndexData.Value(), 80);
  EXPECT_EQ(Player().LevelStageData.Value(), 0);
}

TEST_F(GameManagerTest, TheDeveloperRestartStartsAClassicLevelNoLowerThanTheFirst) {
  States().GameMode.Set(GameMode::DailyPuzzle);
  // A number below 1 is raised to 1, so -4 starts level 1.
  Get<GameManager>().CustomLevel = -4;
  Get<GameManager>().OnDevRestartLevel();
  ASSERT_TRUE(LevelStarts());
  EXPECT_EQ(States().GameMode.Value(), GameMode::Classic);
  EXPECT_EQ(Player().GetLevelNumber(), 1);
  EXPECT_EQ(Player().LevelStageData.Value(), 0);
}

TEST_F(GameManagerTest, TheDeveloperRestartRefusesALevelAfterWhichTheLevelsCantBeCounted) {
  auto& manager = Get<GameManager>();
  manager.CustomLevel = GameManager::kHighestCustomLevel + 1;
  manager.OnDevRestartLevel();
  // Here the wait has to time out: two seconds in the menu show that nothing was started, and the
  // saved index stays at 80.
  EXPECT_FALSE(RunUntil([] { return !States().IsIn(States().Menu); }, 2s));
  EXPECT_EQ(Player().LevelIndexData.Value(), 80);

  manager.CustomLevel = GameManager::kHighestCustomLevel;
  manager.OnDevRestartLevel();
  ASSERT_TRUE(LevelStarts());
  EXPECT_EQ(Player().GetLevelNumber(), GameManager::kHighestCustomLevel);
}

}  // namespace
}  // namespace Vaskel
