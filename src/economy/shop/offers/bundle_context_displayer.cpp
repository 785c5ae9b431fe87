/*
 * Fills a popup's node with one bundle widget, either for an offer the caller names or for one
 * drawn from the config. Both ways end in DisplayOffer, which clears the node and lets the virtual
 * AddWidget choose the kind of widget.
 */
#include "economy/shop/offers/bundle_context_displayer.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "economy/shop/bundles/context_bundle_buy_item.h"
#include "economy/shop/bundles/low_bar_bundle_buy_item.h"

namespace Vaskel {
namespace {

constexpr const char* kWidgetName = "_bundleContextDisplayer";

// Not const, because a draw may rewrite the saved marks.
ContextOffersConfigSO& Offers() {
  return *Get<GameConfiguration>().ContextOffersConfig;
}

}  // namespace

void BundleContextDisplayer::DisplayOffer(const EconomyPurchasableBundleSO& offer, Action onPurchased) {
  // The old widget goes first, so a second call replaces the offer instead of stacking another on
  // it.
  Extentions::DestroyChildren(GetNode());
  AddWidget(offer).Setup(offer, std::move(onPurchased));
}

void BundleContextDisplayer::DisplayDrawnOffer(ContextOfferType offerType, bool hasResource,
                                               Action onPurchased) {
  // Below the starting level GetOffer isn't called at all, so no marks change. An empty list gives
  // null as well and hides the node in the same way; `onPurchased` is then dropped.
  const EconomyPurchasableBundleSO* offer = Offers().RemoteConfigStartingLevelNumber.IsUnlocked()
                                                ? Offers().GetOffer(offerType, hasResource)
                                                : nullptr;
  GetNode().SetActive(offer != nullptr);
  if (offer) DisplayOffer(*offer, std::move(onPurchased));
}

BundleBuyItem& BundleContextDisplayer::AddWidget(const EconomyPurchasableBundleSO& offer) {
  return ContextBundleBuyItem::AddFor(GetNode(), kWidgetName, offer);
}

BundleBuyItem& BundleContextDisplayerLowBar::AddWidget(const EconomyPurchasableBundleSO& /*offer*/) {
  return GetNode().AddChild<LowBarBundleBuyItem>(kWidgetName, Fill());
}

}  // namespace Vaskel
