// Rays that look for a cube, walking the board's cells rather than testing every box.
#pragma once

#include <array>
#include <vector>

#include "board/blueprint/shape_blueprint.h"
#include "core/namespaces.h"
#include "engine/base/math.h"

namespace pluck {
class BoxCollider;
}

namespace Vaskel {

class CubeElement;
class ShapeDisplayer;

// The colliders as they stand when it is made: keep it for the rays of one search, in which nothing moves.
// A cube that rests in its cell is found by the cells that the ray crosses; every other enabled box (a cube
// on its way somewhere, anything off the board) is tested on each ray. So it hits what Physics::Raycast
// would.
class CubeRays {
 public:
  explicit CubeRays(const ShapeDisplayer& board);

  // The cube of the nearest enabled box, or null when there is none or it belongs to no cube.
  CubeElement* CubeOn(const Ray& ray) const;
  // Every enabled box is a cube's that rests in its cell: what the rays find holds until the board or the
  // view changes.
  bool AllRest() const { return _others.empty(); }

 private:
  static constexpr int kSide = ShapeBlueprint::MAX_LEN;

  static constexpr std::size_t kCells = static_cast<std::size_t>(kSide) * kSide * kSide;

  static std::size_t IndexOf(Vec3Int cell) {
    return static_cast<std::size_t>((cell.x * kSide + cell.y) * kSide + cell.z);
  }
  // Its box lies within its cell, give or take a little.
  bool RestsInItsCell(const CubeElement& cube, const BoxCollider& box) const;
  // It was found resting in its cell.
  bool IsResting(const BoxCollider& box) const;
  // The box of the cube that rests in that cell, if any.
  const BoxCollider* BoxIn(Vec3Int cell) const;

  const ShapeDisplayer& _board;
  // From the world into the grid, where a cell's middle is its coordinates and a cell is 1 across.
  Mat4 _toGrid{1};
  std::array<const BoxCollider*, kCells> _resting{};
  std::vector<const BoxCollider*> _others;
};

}  // namespace Vaskel
