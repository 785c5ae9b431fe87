#include "board/shape/cube_rays.h"

#include <algorithm>
#include <limits>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "engine/base/instances.h"
#include "engine/physics/box_collider.h"

namespace Vaskel {
namespace {

constexpr float kHalf = 0.5f;
// How far, in cells, the box of a resting cube may reach past its cell. The boxes are a little larger than
// the cubes, so that no tap slips between two; this allows for that with room to spare.
constexpr float kReach = 0.05f;
constexpr float kNever = std::numeric_limits<float>::max();

}  // namespace

CubeRays::CubeRays(const ShapeDisplayer& board)
    : _board(board), _toGrid(ToGrid(board)), _revision(board.Revision()) {
  const CubeGrid& grid = board.CubesArray();
  for (const Vec3Int cell : grid.Cells()) {
    const CubeElement* cube = grid[cell].Get();
    if (!cube || cube->Coords() != cell) continue;
    const BoxCollider& box = cube->Collider();
    if (box.IsActiveAndEnabled() && RestsInItsCell(*cube, box)) _resting[IndexOf(cell)] = &box;
  }
  Instances<BoxCollider>::ForEach([&](BoxCollider& box) {
    if (box.IsActiveAndEnabled() && !IsResting(box)) _others.push_back(&box);
  });
}

bool CubeRays::FollowBoard() {
  if (!AllRest() || _board.Revision() != _revision) return false;
  _toGrid = ToGrid(_board);
  return true;
}

Mat4 CubeRays::ToGrid(const ShapeDisplayer& board) {
  return glm::scale(Mat4(1), Vec3(1 / board.CellPitch())) *
         glm::translate(Mat4(1), -board.CachedStartLocalPosition) *
         glm::inverse(board.Holder().WorldMatrix());
}

bool CubeRays::RestsInItsCell(const CubeElement& cube, const BoxCollider& box) const {
  const Node& node = cube.Tr();
  if (node.Parent() != &_board.Holder()) return false;
  // In the holder's space, from the middle of the cell to the farthest corner of the box.
  Vec3 reach = glm::abs(node.LocalPosition() - _board.GetLocalPosition(cube.Coords()));
  if (node.LocalRotation() == kNoRotation) {
    reach += node.LocalScale() * box.Size / 2.0f;
  } else {
    const glm::mat3 turn = glm::mat3_cast(node.LocalRotation());
    for (int axis = 0; axis < Vec3::length(); ++axis)
      reach += glm::abs(turn[axis] * (node.LocalScale()[axis] * box.Size[axis] / 2));
  }
  return glm::all(glm::lessThanEqual(reach, Vec3((kHalf + kReach) * _board.CellPitch())));
}

bool CubeRays::IsResting(const BoxCollider& box) const {
  const Node& node = box.GetNode();
  if (node.Parent() != &_board.Holder()) return false;
  const Vec3 cell = (node.LocalPosition() - _board.CachedStartLocalPosition) / _board.CellPitch();
  return BoxIn(Vec3Int(glm::round(cell))) == &box;
}

const BoxCollider* CubeRays::BoxIn(Vec3Int cell) const {
  const bool inside =
      glm::all(glm::greaterThanEqual(cell, Vec3Int(0))) && glm::all(glm::lessThan(cell, Vec3Int(kSide)));
  return inside ? _resting[IndexOf(cell)] : nullptr;
}

// The ray steps from cell to cell, nearest first (the grid's own walk of a line). In each cell it tests the
// cube there and those beside it whose boxes reach into the part of the cell that it crosses, and it stops
// once the cells that are left lie beyond the nearest hit.
CubeElement* CubeRays::CubeOn(const Ray& ray) const {
  const BoxCollider* nearest = nullptr;
  float distance = kNever;
  const auto test = [&](const BoxCollider& box) {
    const std::optional<float> hit = box.Intersect(ray);
    if (hit && *hit < distance) {
      nearest = &box;
      distance = *hit;
    }
  };
  for (const BoxCollider* box : _others) test(*box);

  // The same distances hold along the ray in the grid's space.
  const Vec3 origin = _toGrid * Vec4(ray.Origin, 1);
  const Vec3 direction = _toGrid * Vec4(ray.Direction, 0);
  float from = 0, leave = kNever;
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    const float low = -kHalf - kReach, high = kSide - kHalf + kReach;
    if (direction[axis] == 0) {
      if (origin[axis] < low || origin[axis] > high) leave = -1;
      continue;
    }
    const float a = (low - origin[axis]) / direction[axis], b = (high - origin[axis]) / direction[axis];
    from = std::max(from, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }

  // A point in the margin round the grid counts as in the cell that it lies beside.
  Vec3Int cell = glm::clamp(Vec3Int(glm::round(origin + direction * from)), Vec3Int(0), Vec3Int(kSide - 1));
  Vec3Int step(0);
  Vec3 next(kNever), across(kNever);
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    if (direction[axis] == 0) continue;
    step[axis] = direction[axis] > 0 ? 1 : -1;
    next[axis] = (static_cast<float>(cell[axis]) + kHalf * static_cast<float>(step[axis]) - origin[axis]) /
                 direction[axis];
    across[axis] = 1 / std::abs(direction[axis]);
  }

  while (from <= leave && from <= distance) {
    const int axis = next.x <= next.y ? (next.x <= next.z ? 0 : 2) : (next.y <= next.z ? 1 : 2);
    const float to = std::min(next[axis], leave);
    const Vec3 a = origin + direction * from, b = origin + direction * to;
    const Vec3 cellMiddle(cell);
    const Vec3Int low = Vec3Int(glm::lessThan(glm::min(a, b), cellMiddle - kHalf + kReach)) * -1;
    const Vec3Int high = Vec3Int(glm::greaterThan(glm::max(a, b), cellMiddle + kHalf - kReach));
    for (int x = low.x; x <= high.x; ++x) {
      for (int y = low.y; y <= high.y; ++y) {
        for (int z = low.z; z <= high.z; ++z) {
          if (const BoxCollider* box = BoxIn(cell + Vec3Int(x, y, z))) test(*box);
        }
      }
    }
    if (next[axis] >= leave) break;
    from = next[axis];
    // Once past the grid's side, the ray stays beyond it.
    const int onward = cell[axis] + step[axis];
    if (onward < 0 || onward >= kSide) {
      next[axis] = kNever;
    } else {
      cell[axis] = onward;
      next[axis] += across[axis];
    }
  }
  return nearest ? nearest->GetNode().GetComponentInParent<CubeElement>() : nullptr;
}

}  // namespace Vaskel
