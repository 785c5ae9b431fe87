/*
 * Fills the shop's scrolling list from the config when the shop is shown, and empties it when the
 * shop hides. Setup alone decides the order, as the helpers append headings, rows and cards in the
 * order they are called. The collapsed form stops early, and its button runs Setup again for the
 * full list.
 */
#include "economy/shop/screen/shop_displayer.h"

#include <algorithm>

#include "core/bridge/vaskel_manager.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "economy/shop/bundles/context_bundle_buy_item.h"
#include "economy/shop/bundles/featured_bundle_buy_item.h"
#include "economy/shop/buy_item_button.h"
#include "economy/shop/shop_config.h"
#include "engine/ui/scroll/scroll_view.h"
#include "ui/kit/buttons.h"

namespace Vaskel {
namespace {

constexpr Seconds kScrollToTopTime = 1s;
constexpr std::size_t kCollapsedItems = 2;

BundleBuyItem& AddBundleRow(Node& list, const EconomyPurchasableBundleSO& bundle) {
  // A bundle without a banner gets the context row. Both kinds are BundleBuyItem, so the caller
  // sets them up alike.
  if (!bundle.BannerSprite) return ContextBundleBuyItem::AddFor(list, bundle.ID, bundle);
  return list.AddChild<FeaturedBundleBuyItem>(bundle.ID, Centered({0, 0}, FeaturedBundleBuyItem::kSize));
}

}  // namespace

void ShopDisplayer::OnShowed(Form form) {
  Setup(form);
  _scrollRect->ScrollTo(0, kScrollToTopTime);
}

void ShopDisplayer::OnHide() {
  Extentions::DestroyChildren(_scrollRect->Content());
}

void ShopDisplayer::Setup(Form form) {
  // The list may still be filled, as when the button asks for the full form, and its rows would
  // otherwise appear twice.
  OnHide();
  const ShopConfig& shop = *Get<GameConfiguration>().ShopConfig;
  const std::span bundles = shop.Bundles;
  // Keeps first() and subspan() in range: with 3 asked for and 2 bundles, both go on top and the
  // rest is empty, which adds no heading.
  const std::size_t onTop = std::min(static_cast<std::size_t>(shop.ShowBundlesOnTop), bundles.size());
  AddBundles("Shop/Bundles", bundles.first(onTop));
  // A shop with fewer than two products has nothing to collapse and gets the full list.
  if (form == Form::Collapsed && shop.StoreProducts.size() >= kCollapsedItems) {
    AddSingleItems(std::span(shop.StoreProducts).first(kCollapsedItems));
    AddMoreButton();
    return;
  }
  AddSingleItems(shop.StoreProducts);
  AddBundles("Shop/MoreBundles", bundles.subspan(onTop));
}

void ShopDisplayer::AddBundles(std::string_view heading,
                               std::span<const std::shared_ptr<EconomyPurchasableBundleSO>> bundles) {
  if (!bundles.empty()) AddHeading(heading);
  for (const auto& bundle : bundles) AddBundleRow(_scrollRect->Content(), *bundle).Setup(*bundle, {});
}

void ShopDisplayer::AddSingleItems(std::span<const std::shared_ptr<StoreItem>> items) {
  if (items.empty()) return;
  AddHeading("Items/coins");
  Node& grid = AddItemGrid();
  for (const auto& item : items) {
    if (const auto* forMoney = dynamic_cast<const EconomyPurchasableItemSO*>(item.get())) {
      BuyItemButton& button = AddItemCard(grid, *item);
      button.SetupStorePurchase(*forMoney, button.GetNode().Parent());
    } else if (const auto* forAd = dynamic_cast<const EconomyAdItemSO*>(item.get());
               forAd && VaskelManager::RewardedAvailable()) {
      BuyItemButton& button = AddItemCard(grid, *item);
      button.SetupAdPurchase(*forAd, button.GetNode().Parent());
      button.ActiveButton().Caption().SetTerm("Shop/Free");
    }
  }
}

}  // namespace Vaskel
