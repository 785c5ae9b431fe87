// The pixels of a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/math.h"

namespace pluck {

struct Screenshot {
  Vec2Int Size;
  // Rows from the top, three bytes to a pixel.
  std::vector<std::uint8_t> Rgb;

  // From the bottom left, like any screen position.
  Color At(Vec2Int pixel) const;
  // Throws std::runtime_error when the file can't be written.
  void WritePng(const std::filesystem::path& file) const;
};

}  // namespace pluck
