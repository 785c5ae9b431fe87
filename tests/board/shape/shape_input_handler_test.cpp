/*
 * Touches the screen at the pixels where the shape is seen and checks whether that collects a cube
 * or turns the holder. World positions go through PixelOf to become touch points, and the result
 * is read back from the holder's rotation, the tray or the number of cubes left. A released shape
 * may glide on, so tests let time pass before they read its final angle. Several tests change the
 * shared configuration first and only then show the shape.
 */
#include "board/shape/shape_input_handler.h"

#include "board/shape/shape_displayer_configuration.h"
#include "core/services/game_actions_flags.h"
#include "devconsole/configurator_attribute.h"
#include "engine/render/screen.h"
#include "support/board_test.h"

namespace Vaskel {
namespace {

using enum TouchEvent::Kind;

class ShapeInputTest : public BoardTest {
 protected:
  static ShapeInputHandler& Handler() { return Get<ShapeInputHandler>(); }
  static Vec2 Middle() { return PixelOf(Board().Holder().Position()); }
  // The size of the turn without its direction: a drag to the right and one downwards both give 30
  // below.
  static float Turn() { return AngleBetween(Board().Holder().LocalRotation(), kNoRotation); }

  // By that many canvas units, in steps that each leave the reach of a tap.
  void Drag(Vec2 units) {
    // Lengths are in canvas units, so the same drag covers more pixels in a larger window.
    const Vec2 from = Middle(), way = units * Screen::PixelsPerUnit();
    Touch(Down, from);
    for (const float part : {0.5f, 1.0f}) Touch(Move, from + way * part);
    Touch(Up, from + way);
  }
};

TEST_F(ShapeInputTest, ATapCollectsTheNearestCubeAndOnlyWhilePlayAllowsIt) {
  ShowBox({3, 3, 3});
  {
    // The gate stays shut for as long as the hold lives, here to the end of the block.
    const TapGate::Hold hold = Handler().AllowCubeInteraction.Block();
    Tap(Middle());
  }
  // A drag turns the shape and must not collect the cube under the finger, and neither must a tap
  // during the pause.
  Drag({200, 0});
  RunFor(1s);
  Enter(States().Pause);
  Tap(Middle());
  EXPECT_EQ(Board().CubesLeft(), 27);

  Enter(States().ActivePlay);
  const CubeList cubes = Board().GetCubesList();
  // The viewer looks along positive z, so the nearest cube has the smallest z. It is looked up
  // after the drag, which has changed which one that is.
  CubeElement* nearest =
      *std::ranges::min_element(cubes, {}, [](auto* cube) { return cube->Tr().Position().z; });
  // Locking the rotation must leave taps working.
  Handler().SetAllowRotation(false);
  Tap(PixelOf(nearest->Tr().Position()));
  EXPECT_EQ(TheTray().GetCubes(), std::vector<Handle<CubeElement>>{nearest});
}

TEST_F(ShapeInputTest, TheFrontFollowsTheFingerByTheSameAngleInAnyWindow) {
  ShapeDisplayerConfiguration& config = *Config().ShapeDisplayerConfig;
  config.Sensitivity = 1;
  config.Damping = -1;
  for (const Vec2Int size : {Vec2Int(540, 960), Vec2Int(1536, 2048)}) {
    for (const Vec2 way : {Vec2(1, 0), Vec2(0, -1)}) {
      Screen::Resize(size);
      ShowBox({3, 3, 3});
      const Vec3 center = Board().Holder().Position();
      // The point of the shape one unit towards the viewer, kept in the holder's own space so that
      // it turns along with it.
      const Vec3 front = Board().Holder().InverseTransformPoint(center - kForward);
      Drag(way * 150.0f);
      RunFor(0.5s);
      // 150 units give 30 degrees, and a point one unit from the centre then moves sin 30 = 0.5
      // along the drag.
      EXPECT_NEAR(Turn(), 30, 0.1f);
      EXPECT_NEAR(glm::dot(Vec2(Board().Holder().TransformPoint(front) - center), way), 0.5f, 0.01f);
      EXPECT_LT(glm::distance(Board().Holder().Position(), center), 0.001f);
    }
  }
}

TEST_F(ShapeInputTest, AFlickGlidesOnAndComesToRest) {
  ShowBox({3, 3, 3});
  Drag({200, 0});
  const float atRelease = Turn();
  RunFor(1s);
  const float atRest = Turn();
  EXPECT_GT(atRest, atRelease + 10);
  RunFor(1s);
  // Exact equality, because a shape that still creeps would differ after another second.
  EXPECT_EQ(Turn(), atRest);
}

// At an inertia of 1 a released shape never stopped.
TEST_F(ShapeInputTest, AtTheMostInertiaThatTheConsoleOffersAFlickStillComesToRest) {
  ShapeDisplayerConfiguration& config = *Config().ShapeDisplayerConfig;
  for (const DevOption& option : DevOptionsOf(config)) {
    const auto* slider = std::get_if<SliderFloatFromConfiguratorAttribute>(&option);
    // Read from the console's own option, so a wider slider is tested at its new limit without a
    // change here.
    if (slider && slider->FieldName == "Inertia") config.Inertia = slider->Max;
  }
  // Keeps the test from passing on a mild inertia, for example when no slider carries that name.
  EXPECT_GT(config.Inertia, 0.5f);
  // As board.json ships it.
  config.Damping = 14;
  ShowBox({3, 3, 3});
  Drag({200, 0});
  RunFor(10s);
  const float atRest = Turn();
  RunFor(1s);
  EXPECT_EQ(Turn(), atRest);
}

TEST_F(ShapeInputTest, OnlyTheFirstTurnOfEachStageIsSignalled) {
  const Object listener;
  int signals = 0;
  GameActionsFlags::RotationMade().Subscribe(&listener, [&] { ++signals; });
  ShowBox({3, 3, 3});
  // Too short to count as a turn. The longer drag after it comes while rotation is locked, so
  // neither may signal.
  Drag({20, 0});
  Handler().SetAllowRotation(false);
  Drag({200, 0});
  EXPECT_EQ(Turn(), 0);
  EXPECT_EQ(signals, 0);

  for (const int expected : {1, 2}) {
    // A new stage permits rotation again and rearms the signal, so two drags on it add one.
    ShowBox({3, 3, 3});
    Drag({200, 0});
    Drag({200, 0});
    RunFor(1s);
    EXPECT_EQ(signals, expected);
  }
}

}  // namespace
}  // namespace Vaskel
