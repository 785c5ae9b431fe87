/*
 * Lays the shared card out as children of the banner picture, so ShowBanner can later swap the
 * sprite without touching the title, the controls or the room. BuildCard must run first, since it
 * creates that picture.
 */
#include "economy/shop/bundles/titled_bundle_buy_item.h"

#include "economy/shop/store_item.h"
#include "ui/kit/kit.h"

namespace Vaskel {

// Leaves _mainIconAmount null: whoever fills the returned room has to set it.
Node& TitledBundleBuyItem::BuildCard(std::string_view banner) {
  constexpr float kFootY = 88;
  _bannerImage = &kit::Picture(*this, Fill(), banner);
  Node& room = kit::Group(*_bannerImage, "Contents", Fill({24, 22, 24, 180}));
  _title = &kit::Text(*_bannerImage, At(Anchor::BottomLeft, {330, kFootY}, {570, 100}),
                      kit::Style::Title.Sized(62).Aligned(TextAlign::Left));
  AddControls(_bannerImage->GetNode(), At(Anchor::BottomRight, {-190, kFootY}, {330, 120}),
              At(Anchor::TopLeft, {46, -44}, {150, 150}));
  return room;
}

void TitledBundleBuyItem::ShowBanner(const Bundle& bundle) {
  if (bundle.BannerSprite) _bannerImage->SetSprite(bundle.BannerSprite);
}

}  // namespace Vaskel
