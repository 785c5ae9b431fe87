/*
 * Steps the scene loader frame by frame and checks which scenes are loaded at each moment. The
 * fixture registers the start scene with its own steps and the other three scenes with a callback
 * that does nothing, so only the order and the timing of loading are tested. One test follows a
 * launch from the native bridge through the bar to the end of the fade, the other the moves
 * between lobby and game.
 */
#include <gmock/gmock.h>

#include "app/scenes_handler.h"
#include "app/start_scene_handler.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/touch_area.h"
#include "support/engine_test.h"
#include "ui/kit/readouts.h"

namespace pluck {
namespace {

using enum ScenesHandler::Scenes;
using testing::ElementsAre;

class LaunchTest : public EngineTest {
 protected:
  LaunchTest() {
    ScenesHandler::Register(StartScene, StartSceneSteps());
    for (const auto scene : {Context, Lobby, Game}) ScenesHandler::Register(scene, {3, [](Node&) {}});
  }

  static std::vector<ScenesHandler::Scenes> Loaded() {
    // This order, not the order of loading, is the one that the ElementsAre checks compare with.
    std::vector scenes = {StartScene, Context, Lobby, Game};
    std::erase_if(scenes, [](auto scene) { return !ScenesHandler::IsLoaded(scene); });
    return scenes;
  }
};

TEST_F(LaunchTest, StartsTheBridgeThenLoadsTheGameUnderTheBarThenFadesAway) {
  ScenesHandler::Load(StartScene, true, LoadSceneMode::Single);
  RunFrames(1);
  const auto& bar = *Root().GetComponentInChildren<Vaskel::kit::BarWidget>();
  const auto& canvas = *Root().GetComponentInChildren<CanvasGroup>();

  // With the frame above this makes six frames without the bar or the native bridge. Both appear
  // in the seventh.
  RunFrames(5);
  EXPECT_FALSE(bar.GetNode().IsActiveInHierarchy());
  EXPECT_THAT(_ports.Native.Created, testing::IsEmpty());
  RunFrames(1);
  EXPECT_TRUE(bar.GetNode().IsActiveInHierarchy());
  EXPECT_EQ(_ports.Native.Created.size(), 1);

  RunFor(400ms);
  std::vector<float> shown;
  // Reads the bar once a frame until the game is loaded. The limit of 10 ends the loop if loading
  // gets stuck.
  for (; !ScenesHandler::IsLoaded(Game) && shown.size() < 10; RunFrames(1)) shown.push_back(bar.Value());
  EXPECT_THAT(shown, testing::Pointwise(testing::FloatEq(), {0.0f, 0.3f, 0.6f}));
  EXPECT_EQ(bar.Value(), 1);

  // The game may stop its time as soon as it lives.
  Time::SetScale(0);
  // With the time scale at 0, the fade can end only if it runs on unscaled time.
  RunFor(400ms - kFrame);
  EXPECT_EQ(canvas.Alpha(), 1);
  RunFor(600ms);
  EXPECT_LT(canvas.Alpha(), 0.1f);
  // The canvas is almost invisible here, yet it still catches touches until the start scene is
  // gone.
  EXPECT_NE(TouchArea::At({270, 480}), nullptr);

  RunFor(100ms);
  EXPECT_THAT(Loaded(), ElementsAre(Game));
  EXPECT_EQ(TouchArea::At({270, 480}), nullptr);
  EXPECT_NE(Root().Find("VaskelManager"), nullptr);
}

TEST_F(LaunchTest, TheLobbyFlowsKeepTheGamePreloadedUntilItIsShown) {
  // Without steps the start scene loads nothing by itself, so the calls below decide what happens.
  ScenesHandler::Register(StartScene, {});
  ScenesHandler::Load(StartScene, true, LoadSceneMode::Single);
  bool goOn = false;
  int finished = 0;
  const auto count = [&] { ++finished; };

  ScenesHandler::LoadFirstScenes([&] { return goOn; });
  RunFor(1s);
  EXPECT_THAT(Loaded(), ElementsAre(StartScene, Context));
  goOn = true;
  RunFor(1s);
  EXPECT_THAT(Loaded(), ElementsAre(Context, Lobby));
  // The game is loaded almost to its end and held there, which is why it is missing from Loaded().
  EXPECT_GE(ScenesHandler::StoryLoadOperation()->Progress, 0.89f);

  ScenesHandler::ShowGame(count);
  RunFrames(1);
  EXPECT_THAT(Loaded(), ElementsAre(Context, Game));

  ScenesHandler::FromGameToLobby(count);
  RunFor(1s);
  EXPECT_THAT(Loaded(), ElementsAre(Context, Lobby));
  EXPECT_FALSE(ScenesHandler::StoryLoadOperation()->IsDone);

  ScenesHandler::FromLobbyToGame(count);
  RunFor(1s);
  EXPECT_THAT(Loaded(), ElementsAre(Context, Game));
  // One call for each of the three moves that were given the callback.
  EXPECT_EQ(finished, 3);
}

}  // namespace
}  // namespace pluck
