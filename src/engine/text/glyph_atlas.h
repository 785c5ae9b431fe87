// The distance fields of the glyphs that have been drawn, on one page. A field gives a sharp letter at any
// size, and its outline too.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/text/font_library.h"

namespace pluck {

class GlyphAtlas {
 public:
  static constexpr float kTexelsPerEm = 56;
  // A texel is 0 this many ems outside the letter, and 1 this many inside.
  static constexpr float kReach = 0.25f;
  static constexpr float kDepth = 0.125f;

  struct Glyph {
    // The field, in ems from the pen: the letter and kReach round it. Empty for a space.
    Rect Bounds;
    // In the page, from its top left.
    Rect Uv;
  };

  // What a renderer copies to its page. Rows run from the top.
  struct Patch {
    Vec2Int Corner, Size;
    std::vector<std::uint8_t> Texels;
  };

  GlyphAtlas(const FontLibrary& fonts, int pageSize) : _fonts(fonts), _pageSize(pageSize) {}

  // Makes the field at first use. When the page is full it is emptied, and a new generation begins.
  Glyph Find(GlyphId id);
  int Generation() const { return _generation; }
  // Within a generation the list only grows.
  const std::vector<Patch>& Patches() const { return _patches; }

 private:
  Glyph Add(GlyphId id);
  Vec2Int Reserve(Vec2Int size);

  const FontLibrary& _fonts;
  int _pageSize;
  int _generation = 0;
  std::map<GlyphId, Glyph> _glyphs;
  std::vector<Patch> _patches;
  Vec2Int _cursor;
  int _shelfHeight = 0;
};

}  // namespace pluck
