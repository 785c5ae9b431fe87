// A glyph as each texel's distance from its outline, which gives a sharp letter at any size, and its rim too.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/font_library.h"

namespace pluck {

struct GlyphField {
  static constexpr float kTexelsPerEm = 56;
  // A texel is 0 this many ems outside the letter, and 1 this many inside.
  static constexpr float kReach = 0.25f;
  static constexpr float kDepth = 0.125f;

  // Empty for a space.
  static GlyphField Of(const std::vector<OutlineEdge>& edges);

  // In ems from the pen: the letter and kReach round it.
  Rect Bounds;
  Vec2Int Size;
  // Rows run from the top.
  std::vector<std::uint8_t> Texels;
};

}  // namespace pluck
