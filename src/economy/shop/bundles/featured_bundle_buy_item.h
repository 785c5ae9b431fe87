// The shop's showpiece: a bundle's coins on its own banner, beside a tray with all the rest.
#pragma once

#include "economy/shop/bundles/titled_bundle_buy_item.h"

namespace Vaskel {

class FeaturedBundleBuyItem : public TitledBundleBuyItem {
 public:
  static constexpr Vec2 kSize{990, 490};

  void Setup(const Bundle& bundle, Action onPurchased) override;

 protected:
  void OnBuild() override;

 private:
  Node* _tray = nullptr;
};

}  // namespace Vaskel
