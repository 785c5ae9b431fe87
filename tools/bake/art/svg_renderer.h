// Renders SVG with rsvg-convert, through a cache that several builds may share at once.
#pragma once

#include <filesystem>

#include "sprite.h"

namespace pluck::art {

class SvgRenderer {
 public:
  // Uses the user's cache folder, or `fallbackFolder` where that cannot be written.
  explicit SvgRenderer(const std::filesystem::path& fallbackFolder);

  Image Render(const Sprite& sprite) const;

 private:
  std::filesystem::path _cacheFolder;
};

}  // namespace pluck::art
