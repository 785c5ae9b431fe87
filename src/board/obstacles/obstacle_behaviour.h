// The rule and the look of one kind of obstacle. Its state on a cube is an ObstacleInfo.
#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace pluck {
class Assets;
class Json;
}  // namespace pluck

namespace Vaskel {

class CubeElement;
class ObstacleInfo;

class ObstacleBehaviour {
 public:
  ObstacleBehaviour(std::string id, const Json& json, const Assets& assets);
  ObstacleBehaviour(const ObstacleBehaviour&) = delete;
  ObstacleBehaviour& operator=(const ObstacleBehaviour&) = delete;
  virtual ~ObstacleBehaviour() = default;

  virtual void RefreshVisuals(ObstacleInfo& obstacleInfo) const = 0;
  virtual void OnCubeCollected(ObstacleInfo& /*obstacleInfo*/, const CubeElement& /*collectedCube*/) const {}
  virtual void OnMatchMade(ObstacleInfo& /*obstacleInfo*/) const {}
  virtual void ShowTapNotAllowed(CubeElement& /*parentCube*/) const {}
  // Whether a cube can be tapped at that tier.
  virtual bool IsAvailable(int tierNumber) const = 0;
  bool AllowGravity() const { return true; }
  // The sound of a break that leaves `tier`.
  void PlayTierSound(int tier) const;

  // The position cache keeps obstacles in their cells while the shuffle moves the cubes: lift them off every
  // cube, rearrange the board, and put them back on whatever lies in those cells then.
  virtual void InitCachePositions() = 0;
  virtual void TryCachePosition(CubeElement& cube, const ObstacleBehaviour& forBehaviour) = 0;
  virtual bool CheckCached(Vec3Int coords) const = 0;
  virtual void ReactivateCached() = 0;

  // The name of its sounds, and part of a saved key.
  const std::string Id;
  // The term of its name.
  const std::string UnlockMessage;
};

}  // namespace Vaskel
