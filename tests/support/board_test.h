// A fixture in the middle of a level, whose board shows whatever stage a test asks for.
#pragma once

#include <deque>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/tray/tray.h"
#include "core/config/level_data.h"
#include "engine/input/input.h"
#include "support/game_test.h"

namespace Vaskel {

// A solid block whose lowest corner is at `offset`.
ShapeBlueprint BoxShape(Vec3Int size, Vec3Int offset = Vec3Int(0));
// Fills the shape with as few symbols as there can be.
LevelStageConfiguration StageOf(const ShapeBlueprint& shape);

class BoardTest : public GameTest {
 protected:
  // Its pool has every symbol.
  static constexpr int kLateLevelIndex = 500;

  void SetUp() override;

  // Replaces the stage, and runs until its intro is over.
  void Show(const LevelStageConfiguration& stage);
  void ShowBox(Vec3Int size, GravityType gravity = GravityType::None);
  // Returns at once.
  void Build(const LevelStageConfiguration& stage);
  // Lasts as long as the test.
  const ShapeBlueprint& Keep(ShapeBlueprint shape) { return _shapes.emplace_back(std::move(shape)); }

  static ShapeDisplayer& Board() { return Get<ShapeDisplayer>(); }
  static Tray& TheTray() { return Get<Tray>(); }
  // Throws for an empty cell.
  static CubeElement& At(Vec3Int cell) { return *Board().CubesArray()[cell]; }
  // As a tap would, wherever the cube lies.
  static void Collect(CubeElement& cube);
  // Three free cubes of one kind.
  static CubeList FindTrio();

  // In screen pixels. Each runs the frame that delivers it.
  void Touch(TouchEvent::Kind kind, Vec2 pixel);
  void Tap(Vec2 pixel);
  static Vec2 PixelOf(Vec3 world);

  // Every cube of the grid knows its cell and its neighbours, and rests there.
  static void ExpectBoardAtRest();

 private:
  std::deque<ShapeBlueprint> _shapes;
};

}  // namespace Vaskel
