// A bundle as a low bar, for the foot of a popup.
#pragma once

#include <vector>

#include "economy/shop/bundles/titled_bundle_buy_item.h"

namespace Vaskel {

// Best 1030 by 330.
class LowBarBundleBuyItem : public TitledBundleBuyItem {
 public:
  // Where unlimited lives stand: large at the right, or among the power-ups.
  enum class Lives { Featured, Small };

  explicit LowBarBundleBuyItem(Lives lives = Lives::Featured) : _lives(lives) {}

  void Setup(const Bundle& bundle, Action onPurchased) override;

 protected:
  void OnBuild() override;

 private:
  // `alone` when no large tile stands beside them.
  void AddSmallTiles(const std::vector<const Entry*>& entries, bool alone);

  Lives _lives;
  Node* _rows = nullptr;
  Node* _verticalSmallsContainer2 = nullptr;
  // One row of larger tiles, in place of the other two.
  Node* _horizontalAlternativeContainer = nullptr;
  IconAmountReward* _rightFeaturedItem = nullptr;
};

}  // namespace Vaskel
