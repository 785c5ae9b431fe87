// A plane in front of a camera that fills the screen, measured in canvas units.
#pragma once

#include "engine/render/draw_layer.h"

namespace pluck {

// It moves, scales and sizes its own node, so widgets have world positions like anything else.
class Canvas : public DrawLayer {
 public:
  Canvas(Camera& camera, int order, float planeDistance)
      : DrawLayer(camera, order), _planeDistance(planeDistance) {}

  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance);

 protected:
  void OnBuild() override { Fit(); }

 private:
  void OnLayout() override { Fit(); }
  void Fit();

  float _planeDistance;
  Mat4 _fittedView{0};
  Vec2 _fittedSize{0};
};

}  // namespace pluck
