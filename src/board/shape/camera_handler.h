// Moves the game camera along its axis so that each shape fills the view, and keeps the tray in front of it.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pluck {
class Camera;
class CameraShaker;
class Canvas;
}  // namespace pluck

namespace Vaskel {

struct ShapeBlueprint;
class ShapeDisplayerConfiguration;

// On the rig, which faces the target. The camera is the rig's child.
class CameraHandler : public Component {
 public:
  CameraHandler(Camera& camera, const Node& targetPointToMeasure, Canvas& trayCanvas)
      : _camera(camera), _targetPointToMeasure(targetPointToMeasure), _trayCanvas(trayCanvas) {}

  // `min` and `max` are the shape's first and last cells on each axis.
  void Place(const ShapeBlueprint& shape, Vec3Int min, Vec3Int max, bool animated);

  Camera& GetCamera() const { return _camera; }
  pluck::CameraShaker& CameraShaker() const { return *_cameraShaker; }

 protected:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void Compute();

  Camera& _camera;
  const Node& _targetPointToMeasure;
  Canvas& _trayCanvas;
  pluck::CameraShaker* _cameraShaker = nullptr;
  const ShapeDisplayerConfiguration* _configuration = nullptr;
  Vec3 _closestPosition{0};
  Vec3 _furthestPosition{0};
  Sequence _move;
};

}  // namespace Vaskel
