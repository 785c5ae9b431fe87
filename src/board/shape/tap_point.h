// Where a finger can hit a cube of the board.
#pragma once

#include <optional>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace Vaskel {

class CubeElement;
class CubeRays;

struct TapPoint {
  // Nothing while other cubes or the interface hide the cube, or it takes no taps.
  static std::optional<TapPoint> On(const CubeElement& cube);
  // For one of many cubes while nothing moves, with the rays made for all of them.
  static std::optional<TapPoint> On(const CubeElement& cube, const CubeRays& rays);

  // On one of its faces.
  Vec3 World;
  // Whole, from the bottom left.
  Vec2 Pixel;
};

}  // namespace Vaskel
