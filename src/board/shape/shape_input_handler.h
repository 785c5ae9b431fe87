// Turns fingers into play: a drag turns the shape, a tap collects a cube.
#pragma once

#include "board/shape/tap_gate.h"
#include "engine/scene/node.h"

namespace pluck {
class Camera;
struct Finger;
}  // namespace pluck

namespace Vaskel {

class CubeElement;
class CubeRays;
class StateMachine;
class ShapeDisplayerConfiguration;

class ShapeInputHandler : public Component {
 public:
  ShapeInputHandler(Node& holder, const Camera& camera) : _holder(holder), _camera(camera) {}

  // Takes the holder's present position as the pivot.
  void Recalibrate();
  Vec3 PivotPosition() const { return _pivotPosition; }
  void SetAllowRotation(bool allow) { allowRotation = allow; }
  // The cube that a tap at that screen position would hit, or null.
  CubeElement* CubeAt(Vec2 screenPosition) const;
  // The same, for one of many positions while nothing moves.
  CubeElement* CubeAt(Vec2 screenPosition, const CubeRays& rays) const;

  // Every stage begins with it on.
  bool allowRotation = true;
  // Open unless something holds it shut.
  TapGate AllowCubeInteraction;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnLateUpdate() override;
  void OnFingerUp(const Finger& finger);
  bool IsPlaying() const;

  Node& _holder;
  const Camera& _camera;
  const ShapeDisplayerConfiguration* _config = nullptr;
  const StateMachine* _stateMachine = nullptr;
  Vec3 _pivotPosition{0};
  // Degrees still to be turned, about the vertical and the horizontal axis.
  Vec2 _remainingDelta{0};
};

}  // namespace Vaskel
