// A chain holds its cube until enough of the cubes beside it have been collected.
#pragma once

#include "board/obstacles/single_obstacle_behaviour.h"

namespace Vaskel {

class ChainObstacleBehaviour : public SingleObstacleBehaviour {
 public:
  static constexpr int kMaxTier = 2;

  ChainObstacleBehaviour(const Json& json, const Assets& assets);

  // The first goes where the player will see it, and half go inside the shape.
  void AppendChainInfos(const Cubes& cubesList, int amount, int tier) const;
  // Whether too few unchained cubes are left within reach of this chained one to set it free.
  bool IsStranded(const CubeElement& cube) const;

  void OnCubeCollected(ObstacleInfo& obstacleInfo, const CubeElement& collectedCube) const override;

 private:
  static CubeElement* GetCloseInFront(Cubes cubesList);
  static bool HasAvailableNeighbours(const CubeElement& cube);
  bool IsWithinReach(const CubeElement& chained, const CubeElement& other) const;

  // In cells, as the crow flies.
  int _radius;
};

}  // namespace Vaskel
