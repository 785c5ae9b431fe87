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
  // Follows the board to where it stands now, as in the frames of a turn: which box rests in which cell is
  // all in the board's own space, and only the way into it changes. That holds while the grid stays as it
  // was and everything rested when these were made; otherwise this changes nothing and returns false, and
  // new rays are needed.
  bool FollowBoard();

 private:
  static constexpr int kSide = ShapeBlueprint::MAX_LEN;

  static constexpr std::size_t kCells = static_cast<std::size_t>(kSide) * kSide * kSide;

  static std::size_t IndexOf(Vec3Int cell) {
    return static_cast<std::size_t>((cell.x * kSide + cell.y) * kSide + cell.z);
  }
  static Mat4 ToGrid(const ShapeDisplayer& board);
  // Its box lies within its cell, give or take a little.
  bool RestsInItsCell(const CubeElement& cube, const BoxCollider& box) const;
  // It was found resting in its cell.
  bool IsResting(const BoxCollider& box) const;
  // The box of the cube that rests in that cell, if any.
  const BoxCollider* BoxIn(Vec3Int cell) const;

  const ShapeDisplayer& _board;
  // From the world into the grid, where a cell's middle is its coordinates and a cell is 1 across.
  Mat4 _toGrid{1};
  int _revision = -1;
  std::array<const BoxCollider*, kCells> _resting{};
  std::vector<const BoxCollider*> _others;
};

}  // namespace Vaskel
