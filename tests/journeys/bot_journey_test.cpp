/*
 * Checks that the bot can clear shipped and remote levels by touch, that random play breaks
 * nothing, and that the referee does notice faults. The feature tests look through the loaded
 * levels for the first one with a given obstacle, relaunch there and let the bot win it. The last
 * test breaks the rules on purpose, because the other results mean little if the referee stays
 * silent.
 */
#include <fmt/format.h>

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/services/game_service_locator.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/monkey.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "playtest/referee.h"
#include "support/journey_test.h"

namespace pluck {
namespace {

using namespace Vaskel;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Stage = LevelStageConfiguration;
using StageTest = bool (*)(const Stage&);

class BotJourney : public JourneyTest {
 protected:
  // Launches twice: the levels can be searched only once a game has loaded them, and the saved
  // index takes effect only at a launch. The position in the list is the index to save, as both
  // count from zero.
  void LaunchAtFirstLevelWith(StageTest has) {
    Launch();
    const std::vector<LevelData>& levels = Get<GameConfiguration>().LevelsDB->Levels;
    const auto level =
        std::ranges::find_if(levels, [&](const LevelData& l) { return std::ranges::any_of(l.Stages, has); });
    // Stops before the end iterator is turned into an index, if no level has the feature.
    ASSERT_NE(level, levels.end());
    const int index = static_cast<int>(level - levels.begin());
    _game.Kill();
    Set("LEVEL_INDEX", index);
    Launch();
  }
};

struct Feature {
  const char* Name;
  StageTest IsIn;
};

class BotJourneyWith : public BotJourney, public testing::WithParamInterface<Feature> {};

TEST_P(BotJourneyWith, TheFirstSuchLevelIsClearedByTouch) {
  LaunchAtFirstLevelWith(GetParam().IsIn);
  EXPECT_EQ(PlayLevels(_game, 1).Won, 1);
  const Sight sight = Look();
  EXPECT_EQ(sight.State, "GameEnded");
  EXPECT_THAT(sight.Cubes, testing::IsEmpty());
  EXPECT_THAT(sight.Tray, testing::IsEmpty());
}

// The name of each feature becomes part of its test's name. Regroup asks for at least 138 cubes,
// which is 46 trios.
INSTANTIATE_TEST_SUITE_P(
    Shipped, BotJourneyWith,
    testing::Values(Feature{"Chains", [](const Stage& s) { return s.ChainX1 > 0 && s.ChainX2 > 0; }},
                    Feature{"Ice", [](const Stage& s) { return s.Ice > 0; }},
                    Feature{"Glue", [](const Stage& s) { return s.StickyPairs > 0; }},
                    Feature{"GroundGravity", [](const Stage& s) { return s.Gravity == GravityType::Ground; }},
                    Feature{"CenterGravity", [](const Stage& s) { return s.Gravity == GravityType::Center; }},
                    Feature{"Regroup", [](const Stage& s) { return 3 * s.TotalTrios >= 138; }}),
    [](const testing::TestParamInfo<Feature>& feature) { return feature.param.Name; });

class BotJourneyHeld : public BotJourney, public testing::WithParamInterface<const char*> {};

// Every cube of the level's only stage is iced, or chained or iced.
TEST_P(BotJourneyHeld, AStageThatObstaclesHoldWholeIsClearedByTouch) {
  // The remote key carries the level's number, 41, which the saved index 40 stands for.
  _game.SetRemoteConfig(fmt::format(R"({{"_L_41": "1_1_0_00:05:00.000_0_0_2_0_0_0_0_0_{}"}})", GetParam()));
  Set("LEVEL_INDEX", 40);
  // Without shuffles or coins to buy them, the bot has to clear the stage by tapping cubes.
  Set("GAME_EFFECT_shuffle", 0);
  Set("COINS", 0);
  Launch();
  EXPECT_EQ(PlayLevels(_game, 1).Won, 1);
}

INSTANTIATE_TEST_SUITE_P(Remote, BotJourneyHeld, testing::Values("0_0_0_24", "24_24_24_24"));

TEST_F(BotJourney, ANewPlayerGetsThroughTheFirstLevels) {
  Launch();
  const PlayResult result = PlayLevels(_game, 3);
  EXPECT_EQ(result.Lost, 0);
  WaitUntil("level 4", [&] { return Look().Level == 4; });
}

TEST_F(BotJourney, TheMonkeyBreaksNothing) {
  LaunchAtFirstLevelWith([](const Stage& s) { return s.StickyPairs > 0 && s.ChainX1 > 0; });
  // It begins in the level, which it might otherwise never find among the home's buttons.
  for (int step = 0; step < 20 && !StagePlayer::CanAct(); ++step) {
    const Sight sight = Look();
    if (const SeenButton* button = ChooseButton(SettledScreen(), sight.Buttons)) Press(button->Path);
    Wait(1s);
  }
  RunMonkey(_game, 12'000);
  EXPECT_THAT(Events("sound"), testing::Contains("gameplay_tap"));
}

TEST_F(BotJourney, TheRefereeNoticesABrokenTrioAndTapsThatStayBlocked) {
  Launch();
  // A new player may be put straight into the level, so the play button is pressed only if the
  // menu shows.
  if (Look().State == "Menu") Press("ViewMainMenu/PlayButton");
  WaitUntil("the first stage", StagePlayer::CanAct);
  const Referee referee(_game);

  CubeElement& cube = *Get<ShapeDisplayer>().GetCubesList().front();
  // Flipping the lowest bit changes the skin and keeps the symbol, so 4 becomes 5 and one trio is
  // no longer whole. The same call further down turns 5 back into 4; without it the referee would
  // complain of the trio again instead of the blocked taps.
  cube.SetFace(*cube.LinkedSymbol(), cube.LinkedSkinIndex() ^ 1);
  EXPECT_THAT([&] { _game.RunFrames(1); }, ThrowsMessage<PlaytestError>(HasSubstr("whole trios")));
  cube.SetFace(*cube.LinkedSymbol(), cube.LinkedSkinIndex() ^ 1);

  // The hold is kept in a variable so that cubes stay blocked throughout the wait, which is long
  // enough for the referee to object.
  const TapGate::Hold hold = Get<ShapeInputHandler>().AllowCubeInteraction.Block();
  EXPECT_THAT([&] { _game.Wait(40s); }, ThrowsMessage<PlaytestError>(HasSubstr("No touch")));
}

}  // namespace
}  // namespace pluck
