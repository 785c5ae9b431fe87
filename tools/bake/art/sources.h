// Finds every sprite that the art folder describes.
#pragma once

#include <filesystem>
#include <vector>

#include "sprite.h"

namespace pluck::art {

class EmojiFont;

// Sorted by name. Those that come from SVG have no pixels yet.
std::vector<Sprite> CollectSprites(const std::filesystem::path& artFolder, EmojiFont& emojiFont);

}  // namespace pluck::art
