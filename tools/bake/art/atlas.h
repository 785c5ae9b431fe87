// Packs sprites into pages, and writes those with their index.
#pragma once

#include <filesystem>
#include <span>

#include "sprite.h"

namespace pluck::art {

// Writes atlas.json and the premultiplied atlas_N.png into `folder`. Returns the number of pages.
size_t WriteAtlas(std::span<const Sprite> sprites, const std::filesystem::path& folder);

}  // namespace pluck::art
