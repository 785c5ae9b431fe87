// The shop's scrolling list: the first bundles, the single items, and the other bundles.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class ScrollView;
}

namespace Vaskel {

class BuyItemButton;
class EconomyPurchasableBundleSO;
class StoreItem;

// Each buy button is named after its product.
class ShopDisplayer : public Component {
 public:
  // Collapsed, the list ends after its first two single items, with a button that lists the rest.
  enum class Form { Full, Collapsed };

  void OnShowed(Form form = Form::Full);
  void OnHide();

 protected:
  void OnBuild() override;

 private:
  void Setup(Form form);
  void AddBundles(std::string_view heading,
                  std::span<const std::shared_ptr<EconomyPurchasableBundleSO>> bundles);
  void AddSingleItems(std::span<const std::shared_ptr<StoreItem>> items);

  // In shop_displayer_layout.cpp.
  void AddHeading(std::string_view term);
  Node& AddItemGrid();
  void AddMoreButton();
  static BuyItemButton& AddItemCard(Node& grid, const StoreItem& item);

  ScrollView* _scrollRect = nullptr;
};

}  // namespace Vaskel
