// Puts a context offer into a popup. The offer is marked bought with its goods (OweContentsOf).
#pragma once

#include <functional>

#include "economy/shop/offers/context_offers_config.h"
#include "engine/scene/node.h"

namespace Vaskel {

class BundleBuyItem;

// Its node holds the widget and nothing else: a card whose template suits the bundle's contents.
class BundleContextDisplayer : public Component {
 public:
  using Action = std::function<void()>;

  void DisplayOffer(const EconomyPurchasableBundleSO& offer, Action onPurchased);
  // Draws an offer and shows it, or hides the node while the player hasn't reached the offers' level.
  void DisplayDrawnOffer(ContextOfferType offerType, bool hasResource, Action onPurchased);

 private:
  virtual BundleBuyItem& AddWidget(const EconomyPurchasableBundleSO& offer);
};

// The same as a low bar that fills the node, which is best 1030 by 330.
class BundleContextDisplayerLowBar : public BundleContextDisplayer {
 private:
  BundleBuyItem& AddWidget(const EconomyPurchasableBundleSO& offer) override;
};

}  // namespace Vaskel
