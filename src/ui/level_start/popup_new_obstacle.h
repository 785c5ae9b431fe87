// The card of an obstacle that the player meets for the first time, shown on a real cube.
#pragma once

#include <memory>

#include "ui/level_start/popup_unlock_card.h"

namespace Vaskel {

class CubeElement;
class ObstacleBehaviour;
class ObstacleInfo;
class SymbolScriptableObject;

class PopupNewObstacle : public PopupUnlockCard {
 public:
  void Setup(const std::shared_ptr<ObstacleInfo>& obstacleInfo, const ObstacleBehaviour& firstTimeObstacle,
             int tierNumber);

 protected:
  void OnBuild() override;
  void OnClosed() override;

 private:
  CubeElement& AddModelCube(const SymbolScriptableObject& symbol) const;

  Node* _modelHolder = nullptr;
};

}  // namespace Vaskel
