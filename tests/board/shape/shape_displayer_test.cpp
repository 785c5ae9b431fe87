/*
 * Shows shapes on a live board and checks the grid, the faces and the drawing state that follow
 * from them. The BoardTest helpers either build a stage and leave its intro running (Build) or
 * bring it to rest first (Show, ShowBox), and a test then collects, reverts, turns or destroys
 * cubes. Time moves on through RunFor, RunFrames and RunUntil, so a check placed before such a
 * call sees the state in mid-animation. Cubes travel between board and tray, and the neighbour
 * counts, surface flags and enclosure of those left behind have to follow in both directions.
 */
#include <gmock/gmock.h>

#include <map>

#include "board/blueprint/shape_library.h"
#include "board/shape/shape_analyzer.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "engine/render/cube_renderer.h"
#include "engine/scene/object_pool.h"
#include "support/board_test.h"

namespace Vaskel {
namespace {

using CubeElementExtensions::Matches;
using ShapeDisplayerTest = BoardTest;

TEST_F(ShapeDisplayerTest, BuildsADressedCubeForEachCellRoundTheirMean) {
  // The cells span x 4 to 5, y 2 to 4 and z 0 to 2. Their mean is (4.5, 3, 1), which the integer
  // centre cuts to (4, 3, 1).
  Show(StageOf(Keep(BoxShape({2, 3, 3}, {4, 2, 0}))));
  EXPECT_EQ(Board().InitialTotalPieces(), 18);
  EXPECT_EQ(Board().ShapeCenterCoords(), Vec3Int(4, 3, 1));
  EXPECT_EQ(Board().CachedMinY(), 2);
  EXPECT_EQ(Board().Holder().ChildCount(), 18u);
  ExpectBoardAtRest();

  // The cubes must lie round the true mean. Round the integer centre, the x offsets would be 0 and
  // 1 and could not cancel out.
  Vec3 sum(0);
  std::map<const Sprite*, int> faces;
  for (const CubeElement* cube : Board().GetCubesList()) {
    sum += cube->Tr().LocalPosition();
    EXPECT_EQ(cube->Renderer().Face,
              cube->LinkedSymbol()->FaceImageSkins.at(cube->LinkedSkinIndex()).FaceImage);
    ++faces[cube->Renderer().Face];
  }
  EXPECT_LT(glm::length(sum), 0.001f);
  // A face is cleared three cubes at a time, so a count that is no multiple of three would leave
  // cubes that cannot be matched.
  for (const auto& [face, count] : faces) EXPECT_EQ(count % 3, 0);
}

TEST_F(ShapeDisplayerTest, PresetsLayTriosSideBySide) {
  const auto generate = [&](const LevelStageConfiguration& stage) {
    return Board().InstantiateCubes(stage, *Config().SymbolsDB, kLateLevelIndex, 0).CubesList;
  };
  // A preset takes the cubes that it gives a face out of the list it is handed. Four trios are 12
  // cubes, and one trio dressed leaves 9; below, five of nine trios leave 27 - 15 = 12.
  CubeList faceless = generate({.TotalTrios = 4, .Shape = Config().Shapes->Find("intro_1")});
  Board().SetCustomFacesLevel1(faceless);
  EXPECT_EQ(faceless.size(), 9u);
  EXPECT_TRUE(At({4, 4, 0}).LinkedSymbol());
  EXPECT_TRUE(Matches(At({4, 4, 0}), At({4, 3, 0})) && Matches(At({4, 4, 0}), At({4, 4, 1})));

  faceless = generate({.TotalTrios = 9, .Shape = &Keep(BoxShape({3, 3, 3}))});
  Board().SetAdjacentFaces(faceless);
  EXPECT_EQ(faceless.size(), 27u - 5 * 3);
  for (const CubeElement* cube : Board().GetCubesList()) {
    bool besideItsKind = false;
    ShapeDisplayer::IterateNeighbours(
        cube->Coords(), [&](CubeElement& other) { besideItsKind |= Matches(*cube, other); }, true);
    // A cube that the preset left faceless passes; one with a face needs at least one neighbour of
    // its own kind.
    EXPECT_TRUE(!cube->LinkedSymbol() || besideItsKind);
  }
}

TEST_F(ShapeDisplayerTest, CountsFourteenNeighboursAsCubesLeaveAndReturn) {
  ShowBox({3, 3, 3});
  const CubeElement& middle = At({1, 1, 1});
  EXPECT_EQ(middle.OpenFaces, -8);
  // Seen from the middle this cube lies at (-1, 0, -1), which is not among the counted neighbours.
  // The next one, at (-1, 1, 0), is, so its leaving raises the count from -8 to -7.
  Collect(At({0, 1, 0}));
  EXPECT_EQ(middle.OpenFaces, -8);
  Collect(At({0, 2, 1}));
  EXPECT_EQ(middle.OpenFaces, -7);
  EXPECT_EQ(Board().CubesLeft(), 25);

  // The cubes must have come to rest in the tray before they can be sent back.
  RunFor(1s);
  TheTray().RevertCubes(Tray::kAllCubes, true, true);
  RunFor(1s);
  EXPECT_EQ(Board().CubesLeft(), 27);
  ExpectBoardAtRest();
}

TEST_F(ShapeDisplayerTest, TheRevisionGrowsWithEachChangeToTheGridAndWithNoRead) {
  ShowBox({3, 3, 3});
  const int before = Board().Revision();
  // The surface test, the search for a solution and plain frames leave the number as it was, so an
  // unchanged revision means an unchanged grid.
  ShapeAnalyzer::DoSurfaceTest(Board().CubesArray());
  TheTray().CheckGameHasSolution();
  RunFrames(2);
  EXPECT_EQ(Board().Revision(), before);

  Collect(At({0, 1, 0}));
  EXPECT_GT(Board().Revision(), before);
}

TEST_F(ShapeDisplayerTest, ACubeOnceFirstInItsLineStaysAtTheSurfaceAndOneOnceLastDoesNot) {
  for (const int z : {0, 2}) {
    ShowBox({3, 3, 3});
    // Taken anew in each round, because ShowBox builds new cubes.
    const FacesVisibility& middle = At({1, 1, 1}).FacesVisibility;
    EXPECT_FALSE(middle.IsAtSurface());
    Collect(At({1, 1, z}));
    // Index 2 is the z axis. Taking the cube at z 0 opens the middle's negative side, and taking
    // the one at z 2 opens its positive side.
    EXPECT_EQ(middle.Directions[2].Negative, z == 0);
    EXPECT_EQ(middle.Directions[2].Pozitive, z == 2);

    RunFor(1s);
    TheTray().RevertCubes(1, false, true);
    ShapeAnalyzer::DoSurfaceTest(Board().CubesArray());
    // The two sides differ once the cube is back: a middle that was first in its line keeps its
    // place at the surface, while one that was last loses it.
    EXPECT_EQ(middle.IsAtSurface(), z == 0);
  }
}

TEST_F(ShapeDisplayerTest, LeavesACubeUndrawnOnlyWhileAllRoundItAreAtRest) {
  // Build leaves the intro running, so after two frames the cubes still move and the middle has to
  // be drawn.
  Build(StageOf(Keep(BoxShape({3, 3, 3}))));
  const CubeRenderer& middle = At({1, 1, 1}).Renderer();
  RunFrames(2);
  EXPECT_FALSE(middle.Enclosed);
  RunFor(1s);
  EXPECT_TRUE(middle.Enclosed);
  // A 3 x 3 x 3 box has a single cell with cubes all round it.
  EXPECT_EQ(
      std::ranges::count_if(Board().GetCubesList(), [](auto* cube) { return cube->Renderer().Enclosed; }), 1);
  // This diagonal neighbour does not count towards OpenFaces, yet its absence must uncover the
  // middle, so enclosure cannot be read from that number.
  Collect(At({0, 1, 0}));
  RunFrames(1);
  EXPECT_FALSE(middle.Enclosed);

  ShowBox({3, 3, 3});
  CubeElement& buried = At({1, 1, 1});
  Collect(buried);
  EXPECT_FALSE(buried.Renderer().Enclosed);
}

// Neither changes the grid.
TEST_F(ShapeDisplayerTest, ACubeThatPunchesOrGlowsInItsCellUncoversTheOneBehindIt) {
  ShowBox({3, 3, 3});
  const CubeRenderer& middle = At({1, 1, 1}).Renderer();
  CubeElement& beside = At({1, 1, 0});
  ASSERT_TRUE(middle.Enclosed);
  // The punch ends by itself, so the middle is uncovered for a while and then hidden again. The
  // highlight below lasts until it is switched off.
  beside.DoPunchScale(Curve{{0, 0}, {1, 1}});
  EXPECT_TRUE(RunUntil([&] { return !middle.Enclosed; }, 1s));
  EXPECT_TRUE(RunUntil([&] { return middle.Enclosed; }, 2s));

  beside.SwitchHighlight(true);
  RunFor(1s);
  EXPECT_FALSE(middle.Enclosed);
  beside.SwitchHighlight(false);
  RunFrames(1);
  EXPECT_TRUE(middle.Enclosed);
}

TEST_F(ShapeDisplayerTest, StraightensToTheNearestQuarterTurnAndOnATieTheSmaller) {
  ShowBox({3, 2, 2});
  // 45 lies midway between 0 and 90 and goes to 0, as 135 goes to 90. 250 is 20 degrees short of
  // 270, and -20 is 20 away from 0.
  for (const auto& [turn, straight] :
       {std::pair{45.0f, 0.0f}, {135.0f, 90.0f}, {250.0f, 270.0f}, {-20.0f, 0.0f}}) {
    Board().Holder().SetLocalRotation(AngleAxis(turn, kUp));
    const StableAngle stable = Board().CheckStableAngle();
    EXPECT_NEAR(stable.Angle, std::abs(turn - straight), 0.01f);
    Board().Stabilize(stable.ClosestRotation);
    RunFor(0.5s);
    // Compared with exactly 0, so the turn must end on the quarter itself and not merely close to
    // it.
    EXPECT_EQ(AngleBetween(Board().Holder().LocalRotation(), AngleAxis(straight, kUp)), 0) << turn;
  }
}

TEST_F(ShapeDisplayerTest, ACubeDestroyedDuringTheIntroLeavesTheRestInTheirNewCells) {
  LevelStageConfiguration stage = StageOf(Keep(BoxShape({1, 9, 1})));
  stage.Gravity = GravityType::Ground;
  Build(stage);
  // A handle can still be asked after the cube is gone, when it tests false.
  const Handle<CubeElement> lowest = At({0, 0, 0});
  Board().TryDestroyCube(*lowest, {"Nothing", [](Node&) {}});
  RunFor(2s);
  EXPECT_FALSE(lowest);
  // The column filled y 0 to 8. With the lowest cube gone the other eight drop by one, which
  // empties the top cell.
  EXPECT_FALSE(Board().CubeAt({0, 8, 0}));
  ExpectBoardAtRest();
}

TEST_F(ShapeDisplayerTest, AResetLeavesNothingToCollect) {
  ShowBox({3, 2, 2});
  CubeElement& cube = At({0, 0, 0});
  Board().Reset();
  // No frame runs between the reset and this call, so the collect meets a cube of the shape that
  // was just dropped.
  Collect(cube);
  RunFrames(1);
  EXPECT_TRUE(TheTray().IsEmpty());
  EXPECT_EQ(Board().CubesLeft(), 0);
  EXPECT_EQ(Board().Holder().ChildCount(), 0u);
}

}  // namespace
}  // namespace Vaskel
