// The cubes on the board, and where a finger can reach each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Vaskel {
class CubeElement;
}

namespace pluck {

struct SeenCube {
  std::string Kind;
  Vec3Int Cell;
  // "chain", "ice" or "sticky"; empty for none.
  std::string Obstacle;
  int Tier = 0;
  // In pixels from the top left. Nothing while the cube is hidden, or takes no taps.
  std::optional<Vec2> At;
};

// In the order of the grid.
std::vector<SeenCube> SeenCubes();
// "symbol:skin".
std::string KindOf(const Vaskel::CubeElement& cube);
// As SeenCube::At.
std::optional<Vec2> FindTapPoint(const Vaskel::CubeElement& cube);

}  // namespace pluck
