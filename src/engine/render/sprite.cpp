/*
 * Decodes a sprite's picture file into pixels, and accepts it only when its size is the one that
 * the sprite states.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <cstring>
#include <memory>

#include "engine/base/log.h"

namespace pluck {

std::vector<std::uint32_t> Sprite::ReadPixels() const {
  // Begins as zeros, which is the transparent picture that a failed decode returns.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Pixels.x) * Pixels.y);
  Vec2Int size;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load(File.c_str(), &size.x, &size.y, nullptr, STBI_rgb_alpha), stbi_image_free);
  // The buffer was sized from Pixels, so a picture of another size would make the copy overrun one
  // of the two.
  if (decoded && size == Pixels) {
    std::memcpy(pixels.data(), decoded.get(), pixels.size() * sizeof(std::uint32_t));
  } else {
    Log::Error(fmt::format("{}: the picture is damaged", File));
  }
  return pixels;
}

}  // namespace pluck
