// A bundle's contents as tiles, with its buy button.
#pragma once

#include <string_view>

#include "economy/shop/bundles/buy_button_wrapper.h"

namespace pluck {
struct Sprite;
}

namespace Vaskel {

class IconAmountReward;

// By itself it is a narrow card with every entry in one column.
class BundleBuyItem : public BuyButtonWrapper {
 public:
  using Entry = RemoteConfigEconomyAmount;

  virtual void Setup(const Bundle& bundle, Action onPurchased);

 protected:
  void OnBuild() override;

  // Both show the entry's presentation amount, and make the tile its source.
  void AddSmallTile(Node& container, const Entry& entry, float size);
  // With the icon of a larger amount, since a bundle should look generous.
  void AddRichTile(Node& container, const Entry& entry, float size);
  void ShowOn(IconAmountReward& tile, const Entry& entry, std::string_view amount, const Sprite* icon);

  Node* _verticalSmallsContainer = nullptr;

 private:
  void AddTile(Node& container, const Entry& entry, float size, const Sprite* icon);
};

}  // namespace Vaskel
