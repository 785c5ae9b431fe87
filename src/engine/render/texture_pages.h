// Where the sprites and glyphs that have been drawn lie in the renderer's texture. Each gets its place when
// it is first drawn, so the texture holds only what is in use, however much art the game has.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/text/font_library.h"

namespace pluck {

struct Sprite;

struct TextureRegion {
  int Page = 0;
  // From (0, 0) at the page's top left to (1, 1).
  Rect Uv;
};

class TexturePages {
 public:
  static constexpr int kPageCount = 2;
  static constexpr int kPageSize = 2048;
  static constexpr int kMipLevels = 3;
  // One texel of the last mip level. Patches sit on a grid of these, and a sprite's edges are repeated over a
  // border of one, so that neither reducing nor filtering mixes two of them.
  static constexpr int kBlock = 1 << (kMipLevels - 1);

  struct Glyph {
    // As GlyphField's.
    Rect Bounds;
    TextureRegion Region;
  };

  // What a renderer copies to its texture: a sprite with its border, or else a glyph's field.
  struct Patch {
    int Page = 0;
    Vec2Int Corner, Size;
    const Sprite* Picture = nullptr;
    std::vector<std::uint8_t> Distances;
  };

  explicit TexturePages(const FontLibrary& fonts);

  // When there is no room, the pages are emptied and a new generation begins: earlier answers no longer hold.
  TextureRegion Find(const Sprite& sprite);
  Glyph Find(GlyphId id);
  int Generation() const { return _generation; }
  // Within a generation the list only grows.
  const std::vector<Patch>& Patches() const { return _patches; }

 private:
  Patch& AddPatch(Vec2Int size);
  std::optional<Vec2Int> Reserve(int page, Vec2Int blocks);
  void Empty();

  const FontLibrary& _fonts;
  int _generation = 0;
  // By Sprite::Index.
  std::vector<std::optional<TextureRegion>> _sprites;
  std::map<GlyphId, Glyph> _glyphs;
  std::vector<Patch> _patches;
  // For each page, how far down each column of blocks is taken.
  std::vector<std::vector<int>> _filled;
};

}  // namespace pluck
