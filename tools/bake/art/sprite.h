// A picture on its way from a source file into the atlas.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "image.h"

namespace pluck::art {

struct Sprite {
  std::string Name;
  std::filesystem::path Source;
  std::array<double, 2> Size{};                // In canvas units.
  std::optional<std::array<double, 4>> Slice;  // Left, top, right, bottom.
  double Scale = 1;                            // Pixels for each canvas unit.
  std::string Svg;                             // Empty where the pixels come from elsewhere.
  Image Pixels;                                // Straight alpha.
};

}  // namespace pluck::art
