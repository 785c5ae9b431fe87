/*
 * Works through the cells emptied since the last pass and asks the board to shift at most one line
 * of cubes for each. The gravity's rule proposes a direction, and a probe checks that a cube can
 * enter the cell that way. Each pass has its own mark, by which the probe passes over cubes
 * already shifted in it. Reset must come first, as it supplies the board.
 */
#include "board/shape/gravity_handler.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "core/config/level_data.h"

namespace Vaskel {
namespace {

struct AxisWays {
  Direction Falling, Rising;
};

constexpr std::array<AxisWays, 3> kAxisWays{{{Direction::Left, Direction::Right},
                                             {Direction::Down, Direction::Up},
                                             {Direction::Back, Direction::Front}}};

}  // namespace

void GravityHandler::Reset(ShapeDisplayer& shapeDisplayer) {
  _shapeDisplayer = &shapeDisplayer;
  _removedPendingPositions.clear();
  _mark = 0;
}

void GravityHandler::ApplyGravity(GravityType gravityKind) {
  ++_mark;
  // The emptied cells stay queued here for a later pass that has gravity.
  if (gravityKind == GravityType::None) return;
  for (const Vec3Int emptied : std::exchange(_removedPendingPositions, {})) {
    const Probe probe = [&](Direction way) { return HasCubesForDirection(emptied, way, _mark); };
    const std::optional<LineShift> shift =
        gravityKind == GravityType::Ground
            ? ChooseGroundShift(emptied, _shapeDisplayer->CachedMinY(), probe)
            : ChooseCenterShift(emptied, _shapeDisplayer->ShapeCenterCoords(), probe);
    if (shift) _shapeDisplayer->ShiftCubes(shift->To, shift->Way, _mark);
  }
}

std::optional<GravityHandler::LineShift> GravityHandler::ChooseGroundShift(Vec3Int emptied, int groundY,
                                                                           const Probe& probe) {
  if (!probe(PLANE_DIRECTION)) return std::nullopt;
  return LineShift{{emptied.x, groundY, emptied.z}, PLANE_DIRECTION};
}

std::optional<GravityHandler::LineShift> GravityHandler::ChooseCenterShift(Vec3Int emptied, Vec3Int center,
                                                                           const Probe& probe) {
  std::optional<LineShift> best;
  int bestDistance = 0;
  for (int axis = 0; axis < Vec3Int::length(); ++axis) {
    const int offset = emptied[axis] - center[axis];
    const AxisWays ways = kAxisWays[static_cast<std::size_t>(axis)];
    const Direction way = offset > 0 ? ways.Falling : ways.Rising;
    // With the centre at (2, 2, 2), the cell (5, 2, 1) has offsets 3, 0 and -1. If a cube can come
    // by Left, the shift ends at (2, 2, 1) and the nearer axes are skipped. On a tie the earlier
    // axis stays.
    if ((best && std::abs(offset) <= bestDistance) || !probe(way)) continue;
    best = {emptied, way};
    best->To[axis] = center[axis];
    bestDistance = std::abs(offset);
  }
  return best;
}

bool GravityHandler::HasCubesForDirection(Vec3Int position, Direction direction, int mark) const {
  // The cube that would come in stands one step against the direction: for Down, the one above.
  const CubeElement* cube = _shapeDisplayer->CubeAt(position - GetIncrement(direction));
  return cube && cube->Mark != mark;
}

}  // namespace Vaskel
