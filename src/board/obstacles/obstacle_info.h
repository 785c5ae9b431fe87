// The state of the obstacle on one cube. Every cube owns one, which is disabled while the cube is free.
#pragma once

#include "board/tray/tray_collect_behaviour.h"
#include "engine/base/object.h"
#include "engine/task/task.h"

namespace Vaskel {

class CubeElement;
class ObstacleBehaviour;

class ObstacleInfo : public Object {
 public:
  explicit ObstacleInfo(bool disabled = true) : _isDisabled(disabled) {}

  bool IsDisabled() const { return _isDisabled; }
  // Null for a free cube.
  const ObstacleBehaviour* Obstacle() const { return _obstacle; }
  CubeElement* ParentCube() const { return _parentCube; }
  // Whether the obstacle lets its cube be tapped.
  bool IsAvailable() const;

  // From now until Reset, the obstacle hears of every collected cube and every match.
  void Activate(CubeElement& cube, const ObstacleBehaviour& obstacle, int tierNumber);
  void ShowTapNotPossible();
  void ApplyVisuals();

  virtual TrayCollectBehaviour CollectBehaviour() const { return TrayCollectBehaviour::Default; }
  virtual bool AllowGravity() const { return true; }
  virtual void Reset();
  // True when the cube went into the tray.
  virtual Task<bool> TryCollect(CubeElement& cube, TrayCollectBehaviour collectBehaviour);
  // Takes the obstacle's look off the cube.
  virtual void RevertCombine(bool animatedInPlace);

  // The obstacle's strength; 0 is broken.
  int TierNumber = 0;

 private:
  void OnCubeCollected(CubeElement& cube);
  void OnMatchMade();

  bool _isDisabled;
  const ObstacleBehaviour* _obstacle = nullptr;
  // It owns this info, and so outlives it.
  CubeElement* _parentCube = nullptr;
};

}  // namespace Vaskel
