// Glue joins two cubes that lie side by side: a tap on either sends both to the tray.
#pragma once

#include <optional>
#include <vector>

#include "board/obstacles/obstacle_behaviour.h"

namespace pluck {
struct Sprite;
}

namespace Vaskel {

class StickyBehaviour : public ObstacleBehaviour {
 public:
  StickyBehaviour(const Json& json, const Assets& assets);

  // At the surface, along x or z. It stops when no two free cubes are left side by side.
  void AppendStickyInfos(const std::vector<CubeElement*>& cubesList, int amount) const;
  // `goodNeighbour` lies one cell along +x or +z.
  void ActivateSticky(CubeElement& sourceCube, CubeElement& goodNeighbour) const;
  // Only the look of a pair.
  void ShowGlue(CubeElement& source, CubeElement& partner) const;

  void RefreshVisuals(ObstacleInfo& obstacleInfo) const override;
  bool IsAvailable(int /*tierNumber*/) const override { return true; }

  void InitCachePositions() override { _cachedStickyCoords.clear(); }
  void TryCachePosition(CubeElement& cube, const ObstacleBehaviour& forBehaviour) override;
  bool CheckCached(Vec3Int coords) const override;
  void ReactivateCached() override;

 private:
  struct CubePair {
    CubeElement& Source;
    CubeElement& Neighbour;
  };
  struct CellPair {
    Vec3Int Source, Neighbour;
  };

  static std::optional<CubePair> GetAvailablePair(std::vector<CubeElement*> cubesList);

  // Over the faces of both cubes.
  const Sprite* _overlay;
  std::vector<CellPair> _cachedStickyCoords;
};

}  // namespace Vaskel
