/*
 * Writes the baked sprites as PNG files beside a JSON index of their sizes. The index is built
 * first, and building it checks each sprite against the page limit, so an oversized one throws
 * before the old output is touched. The sprites folder is then remade from nothing, and the files
 * are encoded and written in parallel.
 */
#include "atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "files.h"
#include "parallel.h"

namespace pluck::art {
namespace {

// One of the game's texture pages, less the border that a sprite gets there.
constexpr int kLongestSide = 2040;

Image Premultiplied(Image image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      Pixel& pixel = image.At(x, y);
      // Adding 127 rounds to nearest: value 201 at alpha 100 gives (20100 + 127) / 255 = 79, where
      // plain division gives 78.
      const auto scaled = [&](int value) { return static_cast<uint8_t>((value * pixel.A + 127) / 255); };
      pixel = {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
    }
  }
  return image;
}

bool IsOpaque(const Image& image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.At(x, y).A < 255) return false;
    }
  }
  return true;
}

nlohmann::json Index(std::span<const Sprite> sprites) {
  nlohmann::json index;
  for (const Sprite& sprite : sprites) {
    if (std::max(sprite.Pixels.Width(), sprite.Pixels.Height()) > kLongestSide)
      throw std::runtime_error(sprite.Source.string() + ": larger than a page; lower its data-scale");
    nlohmann::json& entry = index["sprites"][sprite.Name];
    entry["pixels"] = {sprite.Pixels.Width(), sprite.Pixels.Height()};
    entry["size"] = sprite.Size;
    if (sprite.Slice) entry["slice"] = *sprite.Slice;
    // The key is absent otherwise, so a reader must take a missing one as not opaque.
    if (IsOpaque(sprite.Pixels)) entry["opaque"] = true;
  }
  return index;
}

}  // namespace

void WriteAtlas(std::span<const Sprite> sprites, const std::filesystem::path& folder) {
  const nlohmann::json index = Index(sprites);
  const auto fileOf = [&](const Sprite& sprite) { return folder / "sprites" / (sprite.Name + ".png"); };
  std::filesystem::remove_all(folder / "sprites");
  // Names may hold slashes, as symbols do, so their folders must exist before the parallel writes
  // begin.
  for (const Sprite& sprite : sprites) std::filesystem::create_directories(fileOf(sprite).parent_path());
  ParallelFor(sprites.size(), [&](size_t i) {
    WriteFileAtomically(fileOf(sprites[i]), Premultiplied(sprites[i].Pixels).ToPng());
  });
  // Last, since the build takes this file as the sign of a finished bake.
  WriteFileAtomically(folder / "atlas.json", index.dump());
}

}  // namespace pluck::art
