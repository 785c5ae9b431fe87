/*
 * Lists the cubes on the board in the form that playtests use: kind, cell, obstacle and the pixel
 * to tap. SeenCubes goes through the displayer's list and relies on KindOf and FindTapPoint for
 * each cube, so both give the same results when called on their own.
 */
#include "playtest/cubes.h"

#include <fmt/format.h>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_behaviour.h"
#include "board/obstacles/obstacle_info.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/tap_point.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "core/services/game_service_locator.h"
#include "playtest/playtest.h"

namespace pluck {

using namespace Vaskel;

std::string KindOf(const CubeElement& cube) {
  return fmt::format("{}:{}", cube.LinkedSymbol()->Name, cube.LinkedSkinIndex());
}

std::optional<Vec2> FindTapPoint(const CubeElement& cube) {
  const std::optional<TapPoint> point = TapPoint::On(cube);
  return point ? std::optional(FlipY(point->Pixel)) : std::nullopt;
}

std::vector<SeenCube> SeenCubes() {
  std::vector<SeenCube> cubes;
  // Without a board the list is empty, which is not an error.
  if (!Has<ShapeDisplayer>()) return cubes;
  for (const CubeElement* cube : Get<ShapeDisplayer>().GetCubesList()) {
    // Null for a plain cube, which then gets an empty name and tier 0.
    const ObstacleBehaviour* obstacle = cube->ObstacleInfo->Obstacle();
    cubes.push_back({.Kind = KindOf(*cube),
                     .Cell = cube->Coords(),
                     .Obstacle = obstacle ? obstacle->Id : std::string(),
                     .Tier = obstacle ? cube->ObstacleInfo->TierNumber : 0,
                     .At = FindTapPoint(*cube)});
  }
  return cubes;
}

}  // namespace pluck
