/*
 * Keeps one array texture in step with the patches that TexturePages lists. The constructor
 * reserves storage for all pages and mip levels, and Bind uploads the patches that aren't copied
 * yet, in list order. Sprites get a border and each mip level, glyphs only level 0. Both need a
 * current GL context.
 */
#include "platform/gles/atlas_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/render/texture_pages.h"
#include "platform/gles/graphics_error.h"

namespace pluck {
namespace {

using Patch = TexturePages::Patch;
using Pixels = std::vector<std::uint32_t>;

// Repeats the sprite's edge pixels outwards, so that filtering at an edge blends with the sprite's
// own colours. With a border of 4, a sprite 10 wide and a size of 20, a row is 4 copies of the
// first pixel, the 10 pixels, and 6 copies of the last. The size must hold at least the border and
// the sprite.
Pixels WithBorder(const Sprite& sprite, Vec2Int size) {
  constexpr int kBorder = TexturePages::kBlock;
  const Pixels picture = sprite.ReadPixels();
  Pixels bordered(static_cast<std::size_t>(size.x) * size.y);
  auto to = bordered.begin();
  for (int y = 0; y < size.y; ++y) {
    const std::ptrdiff_t source = std::clamp(y - kBorder, 0, sprite.Pixels.y - 1);
    const auto row = picture.begin() + source * sprite.Pixels.x;
    to = std::fill_n(to, kBorder, row[0]);
    to = std::copy_n(row, sprite.Pixels.x, to);
    to = std::fill_n(to, size.x - kBorder - sprite.Pixels.x, row[sprite.Pixels.x - 1]);
  }
  return bordered;
}

// Every other channel is added up at once, with the byte between as room for the carry.
std::uint32_t Average(const std::uint32_t* above, const std::uint32_t* below) {
  constexpr std::uint32_t kChannels = 0x00FF00FF, kRounding = 0x00020002;
  std::uint32_t average = 0;
  for (const int shift : {0, 8}) {
    // Four bytes add up to 1020 at most, which needs 10 bits and so stays clear of the next
    // channel, 16 bits up.
    const std::uint32_t sum = (above[0] >> shift & kChannels) + (above[1] >> shift & kChannels) +
                              (below[0] >> shift & kChannels) + (below[1] >> shift & kChannels);
    // Adding 2 rounds to the nearest: 1, 1, 2 and 2 make 6, and 8 >> 2 is 2. The mask drops the
    // bits that the shift brings down from the upper channel.
    average |= ((sum + kRounding) >> 2 & kChannels) << shift;
  }
  return average;
}

// Width and height must be even. Of 8 by 4 pixels, row starts at 0 and then 16, and 8 pixels come
// out.
Pixels Halved(const Pixels& pixels, std::size_t width) {
  Pixels halved(pixels.size() / 4);
  std::uint32_t* to = halved.data();
  for (std::size_t row = 0; row < pixels.size(); row += 2 * width) {
    const std::uint32_t* above = &pixels[row];
    for (std::size_t x = 0; x < width; x += 2) *to++ = Average(above + x, above + width + x);
  }
  return halved;
}

void Copy(const Patch& patch, int level, const Pixels& pixels) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, patch.Corner.x >> level, patch.Corner.y >> level, patch.Page,
                  patch.Size.x >> level, patch.Size.y >> level, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void CopySprite(const Patch& patch) {
  Pixels pixels = WithBorder(*patch.Picture, patch.Size);
  for (int level = 0; level < TexturePages::kMipLevels; ++level) {
    // Takes the width of the level above: for a patch 32 wide, level 2 is made from the 16 pixels
    // of level 1.
    if (level > 0) pixels = Halved(pixels, patch.Size.x >> (level - 1));
    Copy(patch, level, pixels);
  }
}

// The distance goes in all four channels, which makes a letter a premultiplied white picture.
void CopyGlyph(const Patch& patch) {
  Pixels pixels(patch.Distances.size());
  std::ranges::transform(patch.Distances, pixels.begin(),
                         [](std::uint8_t distance) { return distance * 0x01010101U; });
  Copy(patch, 0, pixels);
}

}  // namespace

// Keeps a reference to the pages, which must outlive the texture.
AtlasTexture::AtlasTexture(const TexturePages& pages, bool blendLevels) : _pages(pages) {
  glBindTexture(GL_TEXTURE_2D_ARRAY, _texture.Id());
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, TexturePages::kMipLevels, GL_RGBA8, TexturePages::kPageSize,
                 TexturePages::kPageSize, TexturePages::kPageCount);
  if (glGetError() == GL_OUT_OF_MEMORY)
    throw GraphicsError("There is not enough graphics memory for the game's pictures");
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                  blendLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void AtlasTexture::Bind() {
  glBindTexture(GL_TEXTURE_2D_ARRAY, _texture.Id());
  // In a new generation the earlier copies no longer count, so copying starts again at patch 0.
  // Otherwise only patches added since the last call are uploaded.
  if (std::exchange(_generation, _pages.Generation()) != _pages.Generation()) _copiedPatches = 0;
  for (; _copiedPatches < _pages.Patches().size(); ++_copiedPatches) {
    const Patch& patch = _pages.Patches()[_copiedPatches];
    (patch.Picture ? CopySprite : CopyGlyph)(patch);
  }
}

}  // namespace pluck
