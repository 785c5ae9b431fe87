// A baked picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace pluck {

class Json;

// Sprites belong to the assets and outlive every engine, so a plain pointer to one is always good.
struct Sprite {
  std::string Name;
  // Counts the sprites from 0.
  std::size_t Index = 0;
  std::string File;
  Vec2Int Pixels;
  // Its natural size, in canvas units.
  Vec2 Size;
  // The borders that don't stretch, in canvas units; all 0 for a plain picture.
  Insets Slice;
  // Nothing shows through any of it.
  bool Opaque = false;

  // Premultiplied RGBA bytes, rows from the top. A damaged file is logged, and reads as transparent.
  std::vector<std::uint32_t> ReadPixels() const;
};

// By its path below content/art, without the ending: "ui/button_green". Throws for an unknown name.
const Sprite& GetSprite(std::string_view name);

}  // namespace pluck
