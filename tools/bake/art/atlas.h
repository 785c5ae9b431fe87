// Writes the sprites and their index.
#pragma once

#include <filesystem>
#include <span>

#include "sprite.h"

namespace pluck::art {

// Writes atlas.json and the premultiplied sprites/NAME.png into `folder`.
void WriteAtlas(std::span<const Sprite> sprites, const std::filesystem::path& folder);

}  // namespace pluck::art
