// A stage's shape, as the steps that build it and the view from which the player first sees it.
#pragma once

#include <string>
#include <vector>

#include "board/blueprint/blueprint_stage.h"
#include "board/blueprint/grid.h"

namespace Vaskel {

enum class Occupancy { Empty = 0, Cube = 1, Removed = 2 };

// What a blueprint's steps add up to.
struct ExpandedShape {
  Grid<Occupancy> Array;  // MAX_LEN cells on every axis.
  int TotalPieces = 0;
  Vec3Int SummedCoords{0};
  // The inclusive bounds of every cell that ever held a cube: a removal does not narrow them.
  Vec3Int Min{0};
  Vec3Int Max{0};
};

struct ShapeBlueprint {
  static constexpr int MAX_LEN = 10;

  std::string Name;
  Quat InitialRotation = FromEuler({-16.374f, -40.802f, 17.224f});
  float ZoomWideOffset = 0;  // Widens the camera's view, in cubes.
  std::vector<BlueprintStage> Stages;

  // Applies the active steps in order. A removal wins over every add, whichever comes first. Throws
  // std::out_of_range when a step leaves the grid, which no shape of the ShapeLibrary does.
  ExpandedShape GetArray() const;
};

}  // namespace Vaskel
