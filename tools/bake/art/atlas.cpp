#include "atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "files.h"
#include "parallel.h"

namespace pluck::art {
namespace {

constexpr int kPageSize = 2048;
// One texel of the second mip level. Sprites sit on a grid of these, each with a border of one, so that
// neither reducing nor filtering mixes two sprites.
constexpr int kBlock = 4;
constexpr int kPageBlocks = kPageSize / kBlock;

struct Placement {
  const Sprite* Item;
  int X, Y;  // Of the sprite's own top left pixel.
};
using Page = std::vector<Placement>;

int BlocksWithBorder(int pixels) {
  return (pixels + kBlock - 1) / kBlock + 2;
}

std::vector<Page> Pack(std::span<const Sprite> sprites) {
  std::vector<stbrp_rect> waiting;
  for (const Sprite& sprite : sprites) {
    const stbrp_rect rect{.id = static_cast<int>(waiting.size()),
                          .w = BlocksWithBorder(sprite.Pixels.Width()),
                          .h = BlocksWithBorder(sprite.Pixels.Height())};
    if (std::max(rect.w, rect.h) > kPageBlocks) {
      throw std::runtime_error(sprite.Source.string() + ": larger than a page; lower its data-scale");
    }
    waiting.push_back(rect);
  }

  std::vector<Page> pages;
  std::vector<stbrp_node> nodes(kPageBlocks);
  while (!waiting.empty()) {
    stbrp_context packer;
    stbrp_init_target(&packer, kPageBlocks, kPageBlocks, nodes.data(), kPageBlocks);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
    Page& page = pages.emplace_back();
    for (const stbrp_rect& rect : waiting) {
      if (rect.was_packed) page.push_back({&sprites[rect.id], (rect.x + 1) * kBlock, (rect.y + 1) * kBlock});
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  }
  return pages;
}

Pixel Premultiplied(Pixel pixel) {
  const auto scaled = [&](int value) { return static_cast<uint8_t>((value * pixel.A + 127) / 255); };
  return {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
}

// Each sprite's outermost pixels are repeated across its border.
Image Paint(const Page& page) {
  Image sheet(kPageSize, kPageSize);
  for (const auto& [sprite, left, top] : page) {
    const Image& image = sprite->Pixels;
    const int right = (BlocksWithBorder(image.Width()) - 1) * kBlock;
    const int bottom = (BlocksWithBorder(image.Height()) - 1) * kBlock;
    for (int y = -kBlock; y < bottom; ++y) {
      for (int x = -kBlock; x < right; ++x) {
        sheet.At(left + x, top + y) = Premultiplied(
            image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1)));
      }
    }
  }
  return sheet;
}

bool IsOpaque(const Image& image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.At(x, y).A < 255) return false;
    }
  }
  return true;
}

std::string PageName(size_t index) {
  return fmt::format("atlas_{}.png", index);
}

nlohmann::json Index(const std::vector<Page>& pages) {
  nlohmann::json index{{"pageSize", kPageSize}};
  for (size_t page = 0; page < pages.size(); ++page) {
    index["pages"].push_back(PageName(page));
    for (const auto& [sprite, x, y] : pages[page]) {
      nlohmann::json& entry = index["sprites"][sprite->Name];
      entry["page"] = page;
      entry["rect"] = {x, y, sprite->Pixels.Width(), sprite->Pixels.Height()};
      entry["size"] = sprite->Size;
      if (sprite->Slice) entry["slice"] = *sprite->Slice;
      if (IsOpaque(sprite->Pixels)) entry["opaque"] = true;
    }
  }
  return index;
}

}  // namespace

size_t WriteAtlas(std::span<const Sprite> sprites, const std::filesystem::path& folder) {
  const std::vector<Page> pages = Pack(sprites);
  std::filesystem::create_directories(folder);
  ParallelFor(pages.size(),
              [&](size_t i) { WriteFileAtomically(folder / PageName(i), Paint(pages[i]).ToPng()); });
  for (size_t stale = pages.size(); std::filesystem::remove(folder / PageName(stale));) ++stale;
  // Last, since the build takes this file as the sign of a finished bake.
  WriteFileAtomically(folder / "atlas.json", Index(pages).dump());
  return pages.size();
}

}  // namespace pluck::art
