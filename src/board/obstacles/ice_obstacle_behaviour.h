// Ice holds its cube until it has melted, a tier for every cube collected while it lies at the surface.
#pragma once

#include <string_view>

#include "board/obstacles/single_obstacle_behaviour.h"
#include "core/saved/saved_keys.h"

namespace Vaskel {

class IceObstacleBehaviour : public SingleObstacleBehaviour {
 public:
  static constexpr int kMaxTier = 5;

  IceObstacleBehaviour(const Json& json, const Assets& assets);

  // Half go inside the shape.
  void AppendIceInfos(const Cubes& cubesList, int amount, int tier) const;

  void OnCubeCollected(ObstacleInfo& obstacleInfo, const CubeElement& collectedCube) const override;
  // Also says why, the first few times.
  void ShowTapNotAllowed(CubeElement& parentCube) const override;
};

}  // namespace Vaskel
