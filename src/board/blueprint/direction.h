// The six ways from a cell to the cells that share a face with it.
#pragma once

#include <array>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace Vaskel {

// Front is +z, which points away from the camera.
enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3, Front = 4, Back = 5 };

inline constexpr std::array kDirections{Direction::Up,   Direction::Down,  Direction::Right,
                                        Direction::Left, Direction::Front, Direction::Back};

constexpr Vec3Int UnitStep(Direction direction) {
  constexpr std::array<Vec3Int, kDirections.size()> kSteps{
      {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
  return kSteps[static_cast<std::size_t>(direction)];
}

}  // namespace Vaskel
