/*
 * Puts small stages of a test's own making into a level that is really being played, then acts on
 * the board or checks it. SetUp brings the game to active play; Build swaps the stage, and Show
 * also runs simulated time until the intro is over. Touches go through the engine's input, while
 * Collect calls the board directly.
 */
#include "support/board_test.h"

#include <algorithm>

#include "board/obstacles/obstacle_info.h"
#include "board/shape/camera_handler.h"
#include "engine/render/camera.h"

namespace Vaskel {

ShapeBlueprint BoxShape(Vec3Int size, Vec3Int offset) {
  const BlueprintStage box{.Active = true,
                           .Type = BlueprintStageType::BasicShape,
                           .X = size.x,
                           .Y = size.y,
                           .Z = size.z,
                           .OffsetX = offset.x,
                           .OffsetY = offset.y,
                           .OffsetZ = offset.z};
  return {.Name = "box", .Stages = {box}};
}

LevelStageConfiguration StageOf(const ShapeBlueprint& shape) {
  // Whole division drops what is left over: 18 pieces give 6 trios and an X4Base of 1. The stage
  // keeps a pointer to the shape, so the shape must outlive it.
  const int trios = shape.GetArray().TotalPieces / 3;
  return {.TotalTrios = trios, .X4Base = trios / 4, .Shape = &shape};
}

void BoardTest::SetUp() {
  // Set before Launch, so that the game starts with it.
  _ports.Settings.Set("LEVEL_INDEX", 1);
  Launch();
  if (States().IsIn(States().Menu)) Enter(States().StartingReset);
  ASSERT_TRUE(RunUntil([] { return States().IsIn(States().ActivePlay); }));
  RunFor(1s);
}

void BoardTest::Build(const LevelStageConfiguration& stage) {
  // Cubes left in the tray from the last stage would otherwise mix with those of the new one.
  TheTray().Reset();
  Board().Display(Board().InstantiateCubes(stage, *Config().SymbolsDB, kLateLevelIndex, 0));
}

void BoardTest::Show(const LevelStageConfiguration& stage) {
  Build(stage);
  RunFor(1.6s);
}

void BoardTest::ShowBox(Vec3Int size, GravityType gravity) {
  // Keep stores the shape in a deque, where adding more doesn't move it, so the stage's pointer
  // stays valid.
  LevelStageConfiguration stage = StageOf(Keep(BoxShape(size)));
  stage.Gravity = gravity;
  Show(stage);
}

void BoardTest::Collect(CubeElement& cube) {
  Board().TryCollectCube(cube, cube.ObstacleInfo->CollectBehaviour());
}

CubeList BoardTest::FindTrio() {
  CubeList free = Board().GetCubesList();
  // Free means without an active obstacle. Open faces aren't looked at, so a cube inside the block
  // may be chosen.
  std::erase_if(free, [](const CubeElement* cube) { return !cube->ObstacleInfo->IsDisabled(); });
  // Tries each free cube as the pattern and returns the first three that match it. Kinds with only
  // one or two free cubes are passed over.
  for (const CubeElement* seed : free) {
    CubeList alike = free;
    std::erase_if(alike,
                  [&](const CubeElement* cube) { return !CubeElementExtensions::Matches(*cube, *seed); });
    if (alike.size() >= 3) return {alike[0], alike[1], alike[2]};
  }
  throw std::logic_error("The board has no free trio");
}

void BoardTest::Touch(TouchEvent::Kind kind, Vec2 pixel) {
  Input::Current().Push(TouchEvent{kind, 0, pixel});
  RunFrames(1);
}

// Takes two frames, as press and release are each delivered in their own.
void BoardTest::Tap(Vec2 pixel) {
  Touch(TouchEvent::Kind::Down, pixel);
  Touch(TouchEvent::Kind::Up, pixel);
}

Vec2 BoardTest::PixelOf(Vec3 world) {
  return Get<CameraHandler>().GetCamera().WorldToScreenPoint(world);
}

void BoardTest::ExpectBoardAtRest() {
  EXPECT_EQ(Board().CubesLeft(), std::ssize(Board().GetCubesList()));
  for (const Vec3Int cell : Board().CubesArray().Cells()) {
    const CubeElement* cube = Board().CubeAt(cell);
    if (!cube) continue;
    SCOPED_TRACE(testing::Message() << "cell " << cell.x << "," << cell.y << "," << cell.z);
    int neighbours = 0;
    ShapeDisplayer::IterateNeighbours(cell, [&](CubeElement&) { ++neighbours; });
    EXPECT_EQ(cube->Coords(), cell);
    // Each neighbour covers one of six faces. A corner cube of a solid 2x2x2 box has 3 neighbours,
    // so 3 open faces.
    EXPECT_EQ(cube->OpenFaces, 6 - neighbours);
    EXPECT_LT(glm::distance(cube->Tr().Position(), Board().GetWorldPosition(cell)), 0.001f);
    EXPECT_NEAR(cube->Tr().WorldScale().x, 1, 0.001f);
    EXPECT_TRUE(cube->IsInteractible());
  }
}

}  // namespace Vaskel
