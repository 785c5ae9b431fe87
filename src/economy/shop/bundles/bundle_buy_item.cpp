/*
 * Lays a bundle out as a column of tiles on a card and notes where each entry is shown. Both kinds
 * of tile go through AddTile to ShowOn, which records the tile's node in CachedSources. The base
 * class copies that map when a purchase begins and flies the contents from it, so an entry that
 * skips ShowOn has no tile to fly from.
 */
#include "economy/shop/bundles/bundle_buy_item.h"

#include <algorithm>

#include "core/tools/extentions.h"
#include "economy/reward_displays/generous_icon.h"
#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/shop/store_item.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr int kRichIconFactor = 3;
constexpr float kLargestTile = 200, kTileSpacing = 16;

}  // namespace

void BundleBuyItem::OnBuild() {
  Image& card = kit::Picture(*this, Fill(), kit::Purple.Of("shop/banner"));
  Node& contents = kit::Group(card, "Contents", Fill({10, 24, 10, 180}));
  kit::Glow(contents, Fill(), kWhite.WithAlpha(0.6f));
  _verticalSmallsContainer = &kit::Column(contents, Fill(), kTileSpacing).GetNode();
  AddControls(card.GetNode(), Band(Anchor::Bottom, 88, 116, 20),
              At(Anchor::TopRight, {-34, -26}, {120, 120}));
}

void BundleBuyItem::Setup(const Bundle& bundle, Action onPurchased) {
  // The old tiles and their sources go together, before the new ones are added.
  Extentions::DestroyChildren(*_verticalSmallsContainer);
  InitCachedSources();
  const float pitch =
      _verticalSmallsContainer->Size().y / static_cast<float>(bundle.RightdDataItemsList.size());
  for (const Entry& entry : bundle.RightdDataItemsList) {
    // With a column 600 high, four entries have a pitch of 150 and tiles of 134, while two would
    // get 284 and are held to 200.
    AddRichTile(*_verticalSmallsContainer, entry, std::min(kLargestTile, pitch - kTileSpacing));
  }
  SetupButtons(bundle, std::move(onPurchased));
}

void BundleBuyItem::AddSmallTile(Node& container, const Entry& entry, float size) {
  AddTile(container, entry, size, entry.EconomyItem().GetPresentationIcon(0));
}

void BundleBuyItem::AddRichTile(Node& container, const Entry& entry, float size) {
  AddTile(container, entry, size, GenerousIcon(entry.ToAmount(), kRichIconFactor));
}

void BundleBuyItem::AddTile(Node& container, const Entry& entry, float size, const Sprite* icon) {
  ShowOn(container.AddChild<IconAmountReward>(entry.EconomyItem().Id, kit::Sized(size, size)), entry,
         entry.GetPresentationAmount(), icon);
}

void BundleBuyItem::ShowOn(IconAmountReward& tile, const Entry& entry, std::string_view amount,
                           const Sprite* icon) {
  tile.Set(amount, icon);
  // The key is the entry's address, so the bundle's list must stay where it is while the map is in
  // use.
  CachedSources[&entry] = tile.GetNode();
}

}  // namespace Vaskel
