/*
 * Places chains on cubes and breaks them one tier at a time as cubes near them are collected.
 * Placement starts with one cube close to the camera and then spreads the rest over the surface
 * and inner layers, asking for enough neighbours without obstacles. Breaking goes by distance
 * instead: OnCubeCollected and IsStranded share the same _radius test, so the count of possible
 * breakers agrees with what really breaks a tier.
 */
#include "board/obstacles/chain_obstacle_behaviour.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_effects.h"
#include "board/obstacles/obstacle_info.h"
#include "board/shape/shape_displayer.h"
#include "core/services/game_service_locator.h"
#include "core/tools/sorting.h"
#include "engine/base/random.h"
#include "engine/content/json.h"

namespace Vaskel {
namespace {

constexpr int kNeededNeighbours = 2;
// The first chain goes on one of this many cubes nearest to the camera.
constexpr std::size_t kFrontChoices = 5;

}  // namespace

ChainObstacleBehaviour::ChainObstacleBehaviour(const Json& json, const Assets& assets)
    : SingleObstacleBehaviour("chain", json.Only({"unlockMessage", "overlays", "breakCurve", "radius"}),
                              assets, kMaxTier,
                              {.TierBroken = ObstacleEffects::ChainCracks(),
                               .Freed = ObstacleEffects::ChainBreaks(),
                               .TapRefused = ObstacleEffects::ChainRattles()}),
      _radius(json["radius"].Int(1, ShapeBlueprint::MAX_LEN)) {}

void ChainObstacleBehaviour::AppendChainInfos(const Cubes& cubesList, int amount, int tier) const {
  if (amount <= 0) return;
  const Layers layers = SplitByDepth(cubesList);
  if (CubeElement* front = GetCloseInFront(layers.Surface)) ActivateObstacle(*front, tier, *this);
  const int innerShare = layers.InnerShare(amount);
  // With an amount of 5 and an inner share of 2, one chain goes in front, 5 - 1 - 2 = 2 on the
  // surface and 2 inside.
  PlaceAtRandom(layers.Surface, amount - 1 - innerShare, tier, HasAvailableNeighbours);
  PlaceAtRandom(layers.Inner, innerShare, tier, HasAvailableNeighbours);
}

CubeElement* ChainObstacleBehaviour::GetCloseInFront(Cubes cubesList) {
  // The list is a copy, so filtering, sorting and cutting it leave the caller's layer as it was.
  std::erase_if(cubesList, [](const CubeElement* cube) {
    return cube->ObstacleInfo->Obstacle() || !HasAvailableNeighbours(*cube);
  });
  if (cubesList.empty()) return nullptr;

  const auto& board = Get<ShapeDisplayer>();
  StableSortBy(cubesList, [&](const CubeElement* cube) { return board.GetWorldPosition(cube->Coords()).z; });
  cubesList.resize(std::min(cubesList.size(), kFrontChoices));
  return Random().Pick(cubesList);
}

bool ChainObstacleBehaviour::HasAvailableNeighbours(const CubeElement& cube) {
  int available = 0;
  ShapeDisplayer::IterateNeighbours(cube.Coords(), [&](const CubeElement& neighbour) {
    if (!neighbour.ObstacleInfo->Obstacle()) ++available;
  });
  return available >= kNeededNeighbours;
}

bool ChainObstacleBehaviour::IsWithinReach(const CubeElement& chained, const CubeElement& other) const {
  const Vec3Int apart = chained.Coords() - other.Coords();
  // Squares are compared, so no root is needed. With a radius of 2, an offset of (1, 1, 1) gives 3
  // and is within reach, while (2, 1, 0) gives 5 and is not.
  return apart.x * apart.x + apart.y * apart.y + apart.z * apart.z <= _radius * _radius;
}

bool ChainObstacleBehaviour::IsStranded(const CubeElement& cube) const {
  const auto breakers =
      std::ranges::count_if(Get<ShapeDisplayer>().GetCubesList(), [&](const CubeElement* other) {
        // This leaves out the chained cube itself. Cubes under other kinds of obstacle still count
        // as breakers.
        const bool isChained = other->ObstacleInfo->Obstacle() == this && other->ObstacleInfo->TierNumber > 0;
        return !isChained && IsWithinReach(cube, *other);
      });
  // Each breaker is good for one tier, so a chain of tier 2 with one breaker left is stranded. At
  // tier 0 this is never true.
  return breakers < cube.ObstacleInfo->TierNumber;
}

void ChainObstacleBehaviour::OnCubeCollected(ObstacleInfo& obstacleInfo,
                                             const CubeElement& collectedCube) const {
  if (obstacleInfo.TierNumber > 0 && IsWithinReach(*obstacleInfo.ParentCube(), collectedCube)) {
    BreakTier(obstacleInfo);
  }
}

}  // namespace Vaskel
