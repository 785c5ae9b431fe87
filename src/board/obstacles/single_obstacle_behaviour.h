// What chains and ice have in common: they hold one cube, and come off it a tier at a time.
#pragma once

#include <vector>

#include "board/obstacles/obstacle_behaviour.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/ease.h"

namespace pluck {
struct Sprite;
}

namespace Vaskel {

class SingleObstacleBehaviour : public ObstacleBehaviour {
 public:
  struct Effects {
    Prefab TierBroken, Freed, TapRefused;
  };

  // `json` must have a picture for each tier up to `maxTier`.
  SingleObstacleBehaviour(std::string id, const Json& json, const Assets& assets, int maxTier,
                          Effects effects);

  static void ActivateObstacle(CubeElement& cube, int tierNumber,
                               const SingleObstacleBehaviour& obstacleBehaviour);
  // The tier drops at once. The cube can't be tapped until the break has shown, a moment later.
  void BreakTier(ObstacleInfo& obstacleInfo, bool to0 = false, int minTier = 0) const;

  void RefreshVisuals(ObstacleInfo& obstacleInfo) const override;
  void ShowTapNotAllowed(CubeElement& parentCube) const override;
  bool IsAvailable(int tierNumber) const override { return tierNumber == 0; }

  void InitCachePositions() override { _cachedCoords.clear(); }
  void TryCachePosition(CubeElement& cube, const ObstacleBehaviour& forBehaviour) override;
  bool CheckCached(Vec3Int coords) const override;
  void ReactivateCached() override;

 protected:
  using Cubes = std::vector<CubeElement*>;

  struct Layers {
    Cubes Surface, Inner;
    // How many of `amount` obstacles are hidden inside.
    int InnerShare(int amount) const;
  };

  static Layers SplitByDepth(const Cubes& cubes);
  // On random cubes that have no obstacle and that `suits`, or on as many of those as there are.
  void PlaceAtRandom(Cubes cubes, int amount, int tier, bool (*suits)(const CubeElement&) = nullptr) const;

 private:
  struct CachedObstacle {
    Vec3Int Coords;
    int Tier;
  };

  void ShowBreak(ObstacleInfo& obstacleInfo, int tierLeft) const;

  // From tier 1 up.
  std::vector<const Sprite*> _textureByTier;
  Curve _fxDecreaseCurve;
  Effects _effects;
  std::vector<CachedObstacle> _cachedCoords;
};

}  // namespace Vaskel
