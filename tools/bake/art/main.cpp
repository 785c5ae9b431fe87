// Bakes the art folder into sprites.

#include <fmt/format.h>

#include <cstdlib>

#include "atlas.h"
#include "emoji_font.h"
#include "files.h"
#include "parallel.h"
#include "sources.h"
#include "svg_renderer.h"

namespace pluck::art {
namespace {

namespace fs = std::filesystem;

void Bake(const fs::path& artFolder, const fs::path& emojiFontFile, const fs::path& outputFolder) {
  EmojiFont emojiFont(emojiFontFile);
  // Emoji are all drawn in this call, on one thread, because the font has a single glyph slot. The
  // renders below don't use the font and each changes its own sprite, so they can run in parallel.
  std::vector<Sprite> sprites = CollectSprites(artFolder, emojiFont);

  const SvgRenderer renderer(outputFolder.parent_path() / "art_cache");
  ParallelFor(sprites.size(), [&](size_t i) {
    Sprite& sprite = sprites[i];
    // Sprites without SVG got their pixels while being collected.
    if (!sprite.Svg.empty()) sprite.Pixels = Blaming(sprite.Source, [&] { return renderer.Render(sprite); });
  });

  WriteAtlas(sprites, outputFolder);
  fmt::print("{} sprites\n", sprites.size());
}

}  // namespace
}  // namespace pluck::art

int main(int argc, char** argv) {
  // The program's own name counts too, so 4 means three arguments.
  if (argc != 4) {
    fmt::print(stderr, "Usage: pluck-bake-art ART_FOLDER EMOJI_FONT OUTPUT_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    pluck::art::Bake(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "pluck-bake-art: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
