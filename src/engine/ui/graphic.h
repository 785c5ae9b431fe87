// Base of what is drawn flat in its node's rectangle.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace pluck {

class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.A; }
  void SetAlpha(float alpha) { _color.A = alpha; }

  // For what is stuck on a cube: it is drawn after its layer's cubes, hidden behind them, and seen only from
  // its front (from -z).
  bool DepthTested = false;

 private:
  Color _color = kWhite;
};

}  // namespace pluck
