// Where a finger can hit a cube of the board.
#pragma once

#include <optional>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace Vaskel {

class CubeElement;

struct TapPoint {
  // Nothing while other cubes or the interface hide the cube, or it takes no taps.
  static std::optional<TapPoint> On(const CubeElement& cube);

  // On one of its faces.
  Vec3 World;
  // Whole, from the bottom left.
  Vec2 Pixel;
};

}  // namespace Vaskel
