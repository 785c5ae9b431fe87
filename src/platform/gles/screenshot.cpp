/*
 * Looks up single pixels of a frame and writes it as a PNG.
 */
#include "platform/gles/screenshot.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <stdexcept>

namespace pluck {
namespace {

constexpr int kChannels = 3;

}  // namespace

Color Screenshot::At(Vec2Int pixel) const {
  // Flips y, since rows are stored from the top: in a 4x3 picture, pixel (1, 0) is in row 2 and
  // starts at byte (2 * 4 + 1) * 3 = 27.
  const std::size_t first = (static_cast<std::size_t>(Size.y - 1 - pixel.y) * Size.x + pixel.x) * kChannels;
  return Color::Hex(Rgb.at(first) << 16 | Rgb.at(first + 1) << 8 | Rgb.at(first + 2));
}

void Screenshot::WritePng(const std::filesystem::path& file) const {
  if (!stbi_write_png(file.c_str(), Size.x, Size.y, kChannels, Rgb.data(), Size.x * kChannels))
    throw std::runtime_error(fmt::format("{} could not be written", file.string()));
}

}  // namespace pluck
