// A picture in the baked atlas.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace pluck {

class Json;

// Sprites belong to the assets and outlive every engine, so a plain pointer to one is always good.
struct Sprite {
  std::string Name;
  int Page = 0;
  // In the page, from (0, 0) at its top left to (1, 1).
  Rect Uv;
  // Its natural size, in canvas units.
  Vec2 Size;
  // The borders that don't stretch, in canvas units; all 0 for a plain picture.
  Insets Slice;
  // Nothing shows through any of it.
  bool Opaque = false;
};

// By its path below content/art, without the ending: "ui/button_green". Throws for an unknown name.
const Sprite& GetSprite(std::string_view name);

}  // namespace pluck
