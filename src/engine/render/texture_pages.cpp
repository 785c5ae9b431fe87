/*
 * Packs sprites and glyph fields into the texture pages and remembers where each one lies. Both
 * Finds answer from what they remember or else call AddPatch, which tries Reserve on one page
 * after another. When no page has room, it empties them all, begins a new generation and tries
 * again. AddPatch returns a reference into a growing vector, so a patch must be filled in before
 * the next one is added.
 */
#include "engine/render/texture_pages.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/sprite.h"
#include "engine/text/glyph_field.h"

namespace pluck {
namespace {

constexpr int kPageBlocks = TexturePages::kPageSize / TexturePages::kBlock;

// Rounds up: with blocks of 4, 5 pixels take (5 + 3) / 4 = 2 blocks.
Vec2Int InBlocks(Vec2Int pixels) {
  return (pixels + TexturePages::kBlock - 1) / TexturePages::kBlock;
}

TextureRegion RegionOf(int page, Vec2Int corner, Vec2Int size) {
  constexpr float kSide = TexturePages::kPageSize;
  return {page, {Vec2(corner) / kSide, Vec2(corner + size) / kSide}};
}

}  // namespace

TexturePages::TexturePages(const FontLibrary& fonts) : _fonts(fonts) {
  Empty();
}

TextureRegion TexturePages::Find(const Sprite& sprite) {
  if (sprite.Index < _sprites.size()) {
    if (const auto& region = _sprites[sprite.Index]) return *region;
  }
  // One block of border on each side: a 10 x 4 sprite takes 3 x 1 blocks, so its patch is 5 x 3
  // blocks or 20 x 12 pixels, and its region begins 4 pixels in.
  Patch& patch = AddPatch((InBlocks(sprite.Pixels) + 2) * kBlock);
  patch.Picture = &sprite;
  // Must follow AddPatch, which may have cleared this list to make room.
  _sprites.resize(std::max(_sprites.size(), sprite.Index + 1));
  return _sprites[sprite.Index].emplace(RegionOf(patch.Page, patch.Corner + kBlock, sprite.Pixels));
}

TexturePages::Glyph TexturePages::Find(GlyphId id) {
  if (const auto found = _glyphs.find(id); found != _glyphs.end()) return found->second;
  GlyphField field = GlyphField::Of(_fonts.Outline(id));
  Glyph glyph{.Bounds = field.Bounds};
  // A glyph with nothing to draw takes no room, but is remembered all the same.
  if (!field.Texels.empty()) {
    Patch& patch = AddPatch(field.Size);
    patch.Distances = std::move(field.Texels);
    glyph.Region = RegionOf(patch.Page, patch.Corner, patch.Size);
  }
  return _glyphs[id] = glyph;
}

TexturePages::Patch& TexturePages::AddPatch(Vec2Int size) {
  if (std::max(size.x, size.y) > kPageSize)
    throw std::length_error("A picture is larger than a texture page");
  for (int page = 0; page < kPageCount; ++page) {
    if (const auto block = Reserve(page, InBlocks(size)))
      return _patches.emplace_back(Patch{.Page = page, .Corner = *block * kBlock, .Size = size});
  }
  ++_generation;
  Empty();
  // Ends after one retry, since an empty page takes whatever passed the size check above.
  return AddPatch(size);
}

// The highest place, of those that begin at a step in what is taken.
std::optional<Vec2Int> TexturePages::Reserve(int page, Vec2Int blocks) {
  std::vector<int>& filled = _filled[page];
  Vec2Int best(0, kPageBlocks);
  for (int x = 0; x + blocks.x <= kPageBlocks; ++x) {
    // Moving from x - 1 to x drops a column no deeper than the one that stays, so the place can't
    // be higher.
    if (x > 0 && filled[x] == filled[x - 1]) continue;
    const int y = *std::max_element(filled.begin() + x, filled.begin() + x + blocks.x);
    if (y < best.y) best = {x, y};
  }
  if (best.y + blocks.y > kPageBlocks) return std::nullopt;
  // The columns count as taken down to the patch's lower edge; a gap left above it isn't used
  // again until the pages are emptied.
  std::fill_n(filled.begin() + best.x, blocks.x, best.y + blocks.y);
  return best;
}

void TexturePages::Empty() {
  _sprites.clear();
  _glyphs.clear();
  _patches.clear();
  _filled.assign(kPageCount, std::vector<int>(kPageBlocks));
}

}  // namespace pluck
