// The baked fonts: shapes texts with them, and gives the outlines of their glyphs.
#pragma once

#include <compare>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace pluck {

struct GlyphId {
  unsigned Font = 0;
  // 0 is the box that stands for a letter that no font has.
  unsigned Index = 0;

  auto operator<=>(const GlyphId&) const = default;
};

// Lengths are in ems, that is fractions of the text's size, and +y is up.
struct ShapedGlyph {
  GlyphId Id;
  // The first of the letters that it shows.
  std::size_t Letter = 0;
  float Advance = 0;
  Vec2 Offset;
};

struct OutlineEdge {
  Vec2 From, To;
};

class FontLibrary {
 public:
  // Throws ContentError.
  explicit FontLibrary(const std::filesystem::path& bakedFolder);
  ~FontLibrary();

  // One paragraph, from left to right as it is seen. Letters that the typeface lacks come from a fallback.
  std::vector<ShapedGlyph> Shape(std::u32string_view letters, Typeface face) const;
  // Closed contours, with their curves cut into short edges.
  std::vector<OutlineEdge> Outline(GlyphId glyph) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace pluck
