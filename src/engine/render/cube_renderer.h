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

  // Set it for a cube with a neighbour on all six sides: nothing can see it, so it isn't drawn.
  bool Enclosed = false;

 private:
  void OnDraw(Painter& painter) const override;
};

}  // namespace pluck
