/*
 * Checks how an underscore-separated text from the remote configuration retunes one stage of a
 * level. The first test parses a text directly; the others launch the game with the text under a
 * key such as _L_3 or, for the second stage, _L_3.2, and read back what was applied. A text with a
 * bad duration still applies its other fields, while one with another unsound field is logged and
 * dropped as a whole.
 */
#include "core/flow/level_override.h"

#include "core/config/levels_db.h"
#include "support/level_test.h"

namespace Vaskel {
namespace {

class RemoteOverride : public LevelTest {
 protected:
  // The record of level 3, which has two stages of four trios, once that stage has been built.
  const LevelData& Built(const std::string& key, const std::string& text, int stageIndex = 0) {
    // The text has to be in place before Launch. The position is set afterwards, and GetShape then
    // builds that stage. Index 2 is level 3, hence Levels[2].
    UseSmallLevels(2);
    _remoteConfig = "{\"" + key + "\": \"" + text + "\"}";
    Launch();
    Player().LevelIndexData.Set(2);
    Player().LevelStageData.Set(stageIndex);
    Levels().GetShape();
    return Config().LevelsDB->Levels[2];
  }
};

TEST_F(RemoteOverride, EachFieldGoesToItsPlace) {
  // The text has no field for TotalTrios, so the 99 comes through from the stage passed in. The
  // half second of 00:01:30.500 is dropped, giving 90s.
  const auto retuned =
      ParseLevelOverride("21_22_1_00:01:30.500_2_1_2_3_4_5_6_7_8_9_10_11", {.TotalTrios = 99}, true);
  ASSERT_TRUE(retuned);
  const LevelStageConfiguration& s = retuned->Stage;
  EXPECT_EQ((std::vector{s.AbTestId, s.SegmentId, s.TotalTrios, s.TimeTrios, s.X2Base, s.X2Skins, s.X3Base,
                         s.X3Skins, s.X4Base, s.X4Skins, s.ChainX1, s.ChainX2, s.StickyPairs, s.Ice}),
            (std::vector{21, 22, 99, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(s.Gravity, GravityType::Ground);
  EXPECT_EQ(retuned->HardLevel, true);
  EXPECT_EQ(retuned->Duration, 90s);
}

TEST_F(RemoteOverride, OnlyTheFirstStageSetsTheLevelAndABadDurationSpoilsNothingElse) {
  // The text asks for a hard level of eight minutes, but it is keyed to the second stage, so only
  // the stage's own values change.
  const LevelData* level = &Built("_L_3.2", "1_3_1_00:08:00.000_1_0_1_0_0_0_0_0_0_0_0_0", 1);
  EXPECT_EQ(level->Stages[1].X2Base, 1);
  EXPECT_FALSE(level->HardLevel);
  EXPECT_EQ(level->Duration, 120s);

  level = &Built("_L_3", "1_3_1_1:30_1_0_1_0_0_0_0_0_0_0_0_0");
  EXPECT_EQ(level->Stages[0].Gravity, GravityType::Center);
  EXPECT_TRUE(level->HardLevel);
  EXPECT_EQ(level->Duration, 120s);
}

TEST_F(RemoteOverride, AnUnsoundOneIsLoggedAndIgnoredWhole) {
  // Four trios make 12 cubes, so an Ice of 13 is one too many. The durations lie just outside the
  // accepted range: under one second, and one second over an hour.
  for (const std::string text :
       {"1_3_1_00:08:00.000_1_0_0",                     // too short
        "1_3_1_00:08:00.000_1_0_0_0_0_0_0_0_0_0_0_x",   // not a number
        "1_3_1_00:08:00.000_1_0_0_0_0_0_0_0_-1_0_0_0",  // negative
        "1_3_1_00:08:00.000_3_0_0_0_0_0_0_0_0_0_0_0",   // no such gravity
        "1_3_1_00:08:00.000_1_0_3_0_0_0_0_0_0_0_0_0",   // more trios than the shape has
        "1_3_1_00:08:00.000_1_0_0_0_0_0_0_0_0_0_0_13",  // more ice than cubes
        "1_3_1_00:08:00.000_1_0_2147483647_0_0_0_0_0_0_0_0_0",
        "1_3_1_00:00:00.999_1_0_0_0_0_0_0_0_0_0_0_0",  // no time limit
        "1_3_1_01:00:01.000_1_0_0_0_0_0_0_0_0_0_0_0"}) {
    const LevelData& level = Built("_L_3", text);
    EXPECT_TRUE(Logged(text));
    EXPECT_TRUE(!level.HardLevel && level.Duration == 120s && level.Stages[0].AbTestId == -1 &&
                level.Stages[0].Gravity == GravityType::None)
        << text;
  }
}

TEST_F(RemoteOverride, ARepeatedRecordKeepsItsKeyAndTheDurationAppliesAtOnce) {
  UseSmallLevels(1);
  // The capture copies the present hook before the assignment replaces it, so the small levels are
  // still set up first and then cut to two records, one of them fixed. Level 3 therefore repeats
  // the second record, under the key _L_2.
  _adjustConfig = [small = _adjustConfig](GameConfiguration& config) {
    small(config);
    config.LevelsDB->FixedLevels = 1;
    config.LevelsDB->Levels.resize(2);
  };
  _remoteConfig = R"({"_L_2": "1_3_0_00:08:00.000_0_0_0_0_0_0_0_0_0_0_0_0"})";
  StartLevel(3);
  EXPECT_EQ(Timer().CurrentLevelDuration, 480s);
}

}  // namespace
}  // namespace Vaskel
