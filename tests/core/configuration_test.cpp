/*
 * Checks how configuration turns into what is played: which level an index picks, how many symbols
 * a stage needs, and when remote values and developer switches take effect.
 */
#include "core/config/levels_db.h"
#include "support/services_test.h"

namespace Vaskel {
namespace {

using ConfigurationTest = ServicesTest;

TEST(LevelsDB, PlaysTheFixedLevelsOnceAndThenCycles) {
  LevelsDBScriptableObject table;
  table.Levels.resize(50);
  // Indexes past the table cycle over entries 20 to 49, which are 30 levels: 109 gives 20 + (109 -
  // 20) % 30 = 49. A negative index is taken as 0.
  const std::pair<int, int> cases[] = {{0, 0}, {19, 19}, {20, 20}, {49, 49}, {50, 20}, {109, 49}, {-7, 0}};
  for (const auto& [index, dbIndex] : cases) EXPECT_EQ(table.GetLevel(index).DbIndex, dbIndex) << index;
  EXPECT_EQ(&table.GetLevel(50).Level, &table.Levels[20]);
}

TEST(LevelStage, CountsItsSymbols) {
  const LevelStageConfiguration stage{
      .TotalTrios = 14, .TimeTrios = 1, .X2Base = 1, .X3Skins = 1, .X4Base = 1};
  // The groups take 2 + 3 + 4 = 9 trios. Without them and the time trio, 14 - 9 - 1 = 4 are
  // unique, and with one type for each of the three groups that makes 7.
  EXPECT_EQ(stage.DescribedTrios(), 9);
  EXPECT_EQ(stage.Unique(), 4);
  EXPECT_EQ(stage.TypesRequired(), 7);
}

TEST_F(ConfigurationTest, AFeatureUnlocksAtItsRemoteLevel) {
  // Has to be set before the services start. The 10 then replaces the shipped 32.
  _remoteConfig = R"({"_feature_level": 10})";
  StartServices();
  const RemoteConfigStartingLevelNumber start{{32, "_feature_level"}};
  for (const int level : {9, 10, 11}) {
    Player().LevelIndexData.Set(level - 1);
    EXPECT_EQ(start.IsUnlocked().Unlocked, level != 9);
    EXPECT_EQ(start.IsUnlocked().ThisLevel, level == 10);
  }
}

TEST_F(ConfigurationTest, DeveloperOptionsCountOnlyInADebugBuild) {
  Config().InfinitePowerUps = true;
  Config().StartUpBoosters = false;
  EXPECT_FALSE(Config().InfiniteGameEffects());
  EXPECT_TRUE(Config().FullModeStartUpBoosters());
  Config().SetAdminDebug(true);
  EXPECT_TRUE(Config().InfiniteGameEffects());
  EXPECT_FALSE(Config().FullModeStartUpBoosters());
}

}  // namespace
}  // namespace Vaskel
