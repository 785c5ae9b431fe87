/*
 * Checks how sprites are packed into shared texture pages and what happens once the pages run out
 * of room. New sprites are requested until Generation changes, which shows that the pages were
 * emptied and begun again. Regions found before that change are stale afterwards.
 */
#include "engine/render/texture_pages.h"

#include <deque>

#include "support/drawing_test.h"

namespace pluck {
namespace {

using TexturePagesTest = DrawingTest;

TEST_F(TexturePagesTest, PatchesStayApartAndOnTheirPagesUntilThoseAreFull) {
  TexturePages pages(ShippedAssets().Fonts);
  std::vector<std::pair<int, Rect>> taken;
  float area = 0;
  for (int i = 0;; ++i) {
    const Sprite sprite{.Index = static_cast<std::size_t>(i),
                        .Pixels = {60 + i * 37 % 300, 60 + i * 91 % 300}};
    const TextureRegion region = pages.Find(sprite);
    // The sprite that no longer fitted now lies in the emptied pages, so it can't be compared with
    // the patches taken before.
    if (pages.Generation() > 0) break;
    EXPECT_EQ(pages.Find(sprite).Uv, region.Uv);
    const TexturePages::Patch& patch = pages.Patches().back();
    const Rect rect{patch.Corner, patch.Corner + patch.Size};
    EXPECT_LE(std::max(rect.Max.x, rect.Max.y), TexturePages::kPageSize);
    for (const auto& [page, other] : taken) EXPECT_FALSE(page == patch.Page && other.Overlaps(rect));
    taken.emplace_back(patch.Page, rect);
    // Uv runs from 0 to 1 across a page, so this sum counts in whole pages.
    area += region.Uv.Size().x * region.Uv.Size().y;
  }
  EXPECT_GT(area, TexturePages::kPageCount * 0.5f);
  EXPECT_EQ(pages.Patches().size(), 1);
}

TEST_F(TexturePagesTest, AFrameThatFillsThePagesIsPaintedAgain) {
  TexturePages& pages = ShippedAssets().Textures;
  const int generation = pages.Generation();
  // Copies of the logo, each a new sprite. The pages outlive the test, so these must too.
  static std::deque<Sprite> posters;
  auto& poster = _canvas.AddChild<Image>("Poster", Centered({}, {100, 100}));
  auto& coin = _canvas.AddChild<Image>("Coin", Centered({}, {100, 100}), "icons/coin");
  // Painted before the poster, the coin has its corner written already when the poster overflows
  // the pages. Unless the frame is painted again, that corner points at the old place.
  coin.GetNode().SetSiblingIndex(0);
  while (pages.Generation() == generation) {
    // A deque doesn't move its elements as it grows at the end, so pointers to earlier sprites
    // stay valid.
    Sprite& next = posters.emplace_back(GetSprite("brand/logo"));
    next.Index = 10000 + posters.size();
    poster.SetSprite(&next);
    const Vec3 uv = Build().Quads.at(0)[3].Uv;
    const TextureRegion region = pages.Find(*coin.CurrentSprite());
    EXPECT_EQ(uv, Vec3(region.Uv.Min, region.Page));
  }
}

}  // namespace
}  // namespace pluck
