// Draws a rounded cube, one unit wide, with a picture on each face.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace pluck {

class CubeRenderer : public Component {
 public:
  // Upright on the four sides. Either may be null.
  const Sprite* Face = nullptr;
  // Laid over the whole of each face: ice, a chain.
  const Sprite* Overlay = nullptr;
  float OverlayAlpha = 1;

  // Under the picture. Its alpha fades the whole cube.
  Color Body = Color::Hex(0xFFF6E4);
  // Mixed over the finished cube by its alpha, for flashes and highlights.
  Color Glow = kClear;

  // Nothing can see it, so it isn't drawn. That takes neighbours at its twelve edges as well as its six
  // faces: rounded edges leave a gap in the corner of a step.
  bool Enclosed = false;

 private:
  void OnDraw(Painter& painter) const override;
};

}  // namespace pluck
