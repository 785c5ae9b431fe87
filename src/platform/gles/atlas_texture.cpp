#include "platform/gles/atlas_texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <stb_image.h>

#include <future>
#include <utility>

#include "engine/content/assets.h"
#include "engine/content/json.h"
#include "platform/gles/graphics_error.h"

namespace pluck {
namespace {

// The baker keeps sprites far enough apart for this many.
constexpr int kMipLevels = 3;
constexpr int kChannels = 4;

struct Page {
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> Whole{nullptr, stbi_image_free};
  std::vector<std::vector<std::uint8_t>> Reduced;
};

std::vector<std::uint8_t> Halved(const std::uint8_t* pixels, std::size_t size) {
  const std::size_t stride = size * kChannels;
  std::vector<std::uint8_t> halved(size * stride / 4);
  std::uint8_t* to = halved.data();
  for (const std::uint8_t* row = pixels; row < pixels + size * stride; row += 2 * stride) {
    for (const std::uint8_t* left = row; left < row + stride; left += kChannels + kChannels) {
      for (const std::uint8_t* at = left; at < left + kChannels; ++at)
        *to++ =
            static_cast<std::uint8_t>((at[0] + at[kChannels] + at[stride] + at[stride + kChannels] + 2) / 4);
    }
  }
  return halved;
}

// Makes the mip levels too, which a software renderer is slow to do.
Page Decode(const std::filesystem::path& file, int pageSize) {
  Page page;
  Vec2Int size;
  page.Whole.reset(stbi_load(file.c_str(), &size.x, &size.y, nullptr, kChannels));
  if (!page.Whole || size != Vec2Int(pageSize))
    throw ContentError(fmt::format("{}: the picture is damaged", file.string()));
  for (int level = 0; level + 1 < kMipLevels; ++level)
    page.Reduced.push_back(
        Halved(level == 0 ? page.Whole.get() : page.Reduced.back().data(), pageSize >> level));
  return page;
}

void Copy(int page, int level, Vec2Int corner, Vec2Int size, const void* pixels) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, corner.x, corner.y, page, size.x, size.y, 1, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

AtlasTexture::AtlasTexture(const Assets& assets, bool blendLevels)
    : _glyphs(assets.Glyphs), _glyphPage(static_cast<int>(assets.Sprites.Pages().size())) {
  const int pageSize = assets.Sprites.PageSize();
  std::vector<std::future<Page>> pages;
  for (const std::filesystem::path& file : assets.Sprites.Pages())
    pages.push_back(std::async(std::launch::async, Decode, file, pageSize));

  glBindTexture(GL_TEXTURE_2D_ARRAY, _texture.Id());
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kMipLevels, GL_RGBA8, pageSize, pageSize, _glyphPage + 1);
  if (glGetError() == GL_OUT_OF_MEMORY)
    throw GraphicsError("There is not enough graphics memory for the game's pictures");
  for (int index = 0; index < _glyphPage; ++index) {
    const Page page = pages[index].get();
    for (int level = 0; level < kMipLevels; ++level) {
      Copy(index, level, {0, 0}, Vec2Int(pageSize >> level),
           level == 0 ? page.Whole.get() : page.Reduced[level - 1].data());
    }
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                  blendLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void AtlasTexture::Bind() {
  glBindTexture(GL_TEXTURE_2D_ARRAY, _texture.Id());
  if (std::exchange(_glyphGeneration, _glyphs.Generation()) != _glyphs.Generation()) _copiedPatches = 0;
  for (; _copiedPatches < _glyphs.Patches().size(); ++_copiedPatches) {
    // The distance goes in all four channels, which makes a letter a premultiplied white picture.
    const GlyphAtlas::Patch& patch = _glyphs.Patches()[_copiedPatches];
    std::vector<std::uint32_t> pixels;
    pixels.reserve(patch.Texels.size());
    for (const std::uint8_t distance : patch.Texels) pixels.push_back(distance * 0x01010101U);
    Copy(_glyphPage, 0, patch.Corner, patch.Size, pixels.data());
  }
}

}  // namespace pluck
