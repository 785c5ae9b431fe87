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

  // Under the picture. A cube whose alpha is below 1 is drawn after the others.
  Color Body = Color::Hex(0xFFF6E4);
  // Mixed over the finished cube by its alpha, for flashes and highlights.
  Color Glow = kClear;
};

}  // namespace pluck
