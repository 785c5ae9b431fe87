// Base of the wide bundle widgets, which have a banner, a title and one large tile.
#pragma once

#include "economy/shop/bundles/bundle_buy_item.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class TitledBundleBuyItem : public BundleBuyItem {
 protected:
  // For OnBuild: the banner as a card, with the title and the button on its foot. Returns the room above
  // them.
  Node& BuildCard(std::string_view banner);
  // The widget's own banner stays for a bundle that has none.
  void ShowBanner(const Bundle& bundle);

  Image* _bannerImage = nullptr;
  Label* _title = nullptr;
  IconAmountReward* _mainIconAmount = nullptr;
};

}  // namespace Vaskel
