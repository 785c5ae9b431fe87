/*
 * Sends single cubes from the board to the tray, along it and back, and checks how long each trip
 * claims to take and where the cube ends up. A typical test lifts a cube out of the grid, starts
 * one or more animations on it, steps simulated time with RunFor and then asks ExpectRestsIn
 * whether cube and slot have both come to rest. Animations are often started on top of unfinished
 * ones, because the last order given has to win. The closing tests cover the highlight and the
 * debug label, which must leave nothing behind.
 */
#include "board/obstacles/obstacle_info.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/tray/presentation_area.h"
#include "board/tray/tray_slot.h"
#include "engine/render/cube_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/board_test.h"
#include "ui/game/fixed_effects_holder.h"

namespace Vaskel {
namespace {

class CubeTest : public BoardTest {
 protected:
  static TraySlot& Slot(std::size_t index) {
    // at() throws for an index past the last slot, so a wrong index fails the test instead of
    // reading stray memory.
    return *TheTray().GetNode().GetComponentsInChildren<TraySlot>().at(index);
  }
  static Node& Stop() { return TheTray().GetPresentationArea().GetCustomHolder(0); }
  // Rest is more than being in place. The cube must be idle, hang under the slot's 3D holder and
  // have its scale back at 1. Rotation and the slot's own holder are compared exactly, so both
  // have to be set to their end values, not merely come close.
  static void ExpectRestsIn(const CubeElement& cube, const TraySlot& slot) {
    EXPECT_EQ(cube.State(), CubeState::idle);
    EXPECT_EQ(cube.Tr().Parent(), &slot.Holder3D());
    EXPECT_LT(glm::length(cube.Tr().LocalPosition()), 0.001f);
    EXPECT_NEAR(cube.Tr().LocalScale().x, 1, 0.001f);
    EXPECT_EQ(AngleBetween(cube.Tr().LocalRotation(), kNoRotation), 0);
    EXPECT_EQ(slot.Holder().LocalPosition(), Vec3(0));
  }
  // The cube leaves the grid but stays alive, so the caller may animate it afterwards. It is
  // looked up first because the cell no longer leads to it once it is removed.
  static CubeElement& Lift(Vec3Int cell) {
    CubeElement& cube = At(cell);
    Board().RemoveCube(cube);
    return cube;
  }
};

TEST_F(CubeTest, APlainFlightTakesTimeByItsDistanceAndNeverLessThanNone) {
  ShowBox({3, 2, 2});
  ShapeDisplayerConfiguration config;
  config.CubeFlySpeed = 10;
  CubeElement& cube = Lift({0, 0, 0});
  // Three units at speed 10 make a flight of 0.3 s, yet the returned time is 0.15 s. The return
  // value is thus not the moment of landing: the cube is still flying at 0.2 s and bouncing at 0.3
  // s.
  cube.Tr().SetPosition(Slot(0).Holder3D().Position() + kUp * 3.0f);
  int finished = 0;
  EXPECT_NEAR(cube.AnimateFlyToTray(Slot(0), config, [&] { ++finished; }).count(), 0.15f, 0.001f);
  RunFor(0.2s);
  EXPECT_EQ(cube.State(), CubeState::flying);
  RunFor(0.1s);
  EXPECT_EQ(cube.State(), CubeState::bouncing);
  // The landing pushes the slot's holder down too, which is why ExpectRestsIn also checks that it
  // has come back to zero.
  EXPECT_LT(Slot(0).Holder().LocalPosition().y, -10);
  RunFor(0.1s);
  ExpectRestsIn(cube, Slot(0));

  // The cube already sits in the slot, so the distance and the time are zero. The callback must
  // still run, which brings the count to 2.
  EXPECT_EQ(cube.AnimateFlyToTray(Slot(0), config, [&] { ++finished; }), 0s);
  RunFor(0.2s);
  ExpectRestsIn(cube, Slot(0));
  EXPECT_EQ(finished, 2);
}

TEST_F(CubeTest, TheMagnetsCubesHoverOverTheTrayTheFirstLongest) {
  ShowBox({3, 2, 2});
  CubeList cubes;
  // Each further index takes 0.1 s less. The 0.5 s and 0.6 s below add up to 1.1 s, past the
  // longest flight of 0.95 s.
  for (const auto& [index, seconds] : {std::pair{0, 0.95f}, {1, 0.85f}, {2, 0.75f}}) {
    cubes.push_back(&Lift({index, 0, 0}));
    EXPECT_NEAR(cubes.back()->AnimateFlyToTrayMagnet(Slot(index), Stop(), index, {}).count(), seconds,
                0.001f);
  }
  RunFor(0.5s);
  EXPECT_LT(glm::distance(cubes[0]->Tr().Position(), Stop().Position()), 0.21f);
  RunFor(0.6s);
  for (std::size_t i = 0; i < cubes.size(); ++i) ExpectRestsIn(*cubes[i], Slot(i));
}

TEST_F(CubeTest, AGluedCubeThatIsPushedAlongInFlightLandsUnstuckInItsNewSlot) {
  LevelStageConfiguration stage = StageOf(Keep(BoxShape({3, 2, 2})));
  stage.StickyPairs = 1;
  Show(stage);
  CubeList pair = Board().GetCubesList();
  // One pair means two glued cubes. The list is a copy, so filtering it leaves the board alone.
  std::erase_if(pair, [](const CubeElement* cube) { return !cube->IsGlued(); });
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_NEAR(Lift(pair[0]->Coords()).AnimateFlyToTraySticky(Slot(0), Stop(), false, {}).count(), 0.9f,
              0.001f);
  // The first cube is sent on to slot 1 while still in the air, which frees slot 0 for its
  // partner.
  pair[0]->AnimateShiftTrayTo(Slot(1), 0.2s, 0s, Ease::OutBack);
  EXPECT_NEAR(Lift(pair[1]->Coords()).AnimateFlyToTraySticky(Slot(0), Stop(), true, {}).count(), 0.95f,
              0.001f);
  RunFor(1.2s);
  ExpectRestsIn(*pair[0], Slot(1));
  ExpectRestsIn(*pair[1], Slot(0));
  // Glue may hang a cube's picture elsewhere; after landing it must be back under its own cube, or
  // it would not follow it.
  for (const CubeElement* cube : pair) EXPECT_EQ(cube->RendererHolder().Parent(), &cube->Tr());
}

TEST_F(CubeTest, NoEarlierMotionDragsACubeFromWhereItWasLastSent) {
  ShowBox({3, 2, 2});
  ShapeDisplayerConfiguration quick;
  quick.CubeFlySpeed = 100;
  CubeElement& cube = Lift({0, 0, 0});
  cube.AnimateGravityMove({5, 5, 5}, {});
  cube.AnimateGravityMove({6, 6, 6}, {});
  cube.AnimateFlyToTray(Slot(6), quick, {});
  RunFor(0.5s);
  ExpectRestsIn(cube, Slot(6));

  // Two merges to its left, and then a cube that is put in before it.
  cube.AnimateShiftTrayTo(Slot(3), 0.2s, 0.5s, Ease::OutBack);
  cube.AnimateShiftTrayTo(Slot(0), 0.2s, 0.7s, Ease::OutBack);
  // The two shifts above wait 0.5 s and 0.7 s, while this one starts at once and is over after 0.2
  // s. If either were still pending, it would pull the cube out of slot 1 before the 1 s is up.
  cube.AnimateShiftTrayTo(Slot(1), 0.2s, 0s, Ease::OutBack);
  RunFor(1s);
  ExpectRestsIn(cube, Slot(1));

  // An undo while it waits to close a gap.
  cube.AnimateShiftTrayTo(Slot(0), 0.2s, 0.5s, Ease::OutBack);
  // The target below is a position local to the board, so the cube has to be under the board again
  // before it flies there.
  Board().ReparentCube(cube);
  cube.AnimateFlyRevertToShape(0s, Board().GetLocalPosition(cube.Coords()), {});
  RunFor(1s);
  ExpectBoardAtRest();
}

TEST_F(CubeTest, OneThatIsSetToDieIsNotShifted) {
  ShowBox({3, 2, 2});
  CubeElement& cube = Lift({0, 0, 0});
  cube.TeleportToTry(Slot(2));
  cube.SetToDie = true;
  // The order is dropped whole: the cube stays in slot 2, and the completion callback fails the
  // test if it runs.
  cube.AnimateShiftTrayTo(Slot(0), 0.2s, 0s, Ease::OutBack, [] { ADD_FAILURE(); });
  RunFor(0.5s);
  ExpectRestsIn(cube, Slot(2));
}

TEST_F(CubeTest, AHighlightEndsWithoutATraceWhenTheCubeStopsTakingTaps) {
  ShowBox({3, 2, 2});
  CubeElement& cube = At({0, 0, 0});
  const Color plain = cube.Renderer().Body;
  cube.SwitchHighlight(true);
  RunFor(0.4s);
  // Switching on again in the middle must not take the tinted colour for the original one, or the
  // end of the highlight would restore the wrong colour.
  cube.SwitchHighlight(true);
  EXPECT_NE(cube.Renderer().Body, plain);
  cube.SetInteractive(false);
  RunFrames(2);
  EXPECT_EQ(cube.Renderer().Body, plain);
  EXPECT_EQ(cube.Renderer().GetNode().LocalScale(), Vec3(1));
}

TEST_F(CubeTest, ADebugTextShowsOverItsCubeAndGoesWithIt) {
  ShowBox({3, 2, 2});
  At({0, 0, 0}).SetDebugText("here", true);
  RunFrames(2);
  // The handle turns false once the node is destroyed, so it can still be tested after the board
  // is reset, when a plain pointer would dangle.
  const Handle<Node> label = Get<FixedEffectsHolder>().GetNode().Find("CubeDebugLabel");
  EXPECT_EQ(label->GetComponent<Label>()->Text(), "here");
  // Compared in pixels, because what counts is that the label covers the cube on screen, whatever
  // their depths.
  EXPECT_LT(glm::distance(PixelOf(label->Position()), PixelOf(At({0, 0, 0}).Tr().Position())), 1);
  Board().Reset();
  RunFrames(2);
  EXPECT_FALSE(label);
}

}  // namespace
}  // namespace Vaskel
