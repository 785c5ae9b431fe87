// Sells a bundle with a button, for money or for coins, and flies its contents in.
#pragma once

#include <functional>
#include <map>

#include "core/namespaces.h"
#include "economy/shop/paid_goods.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace Vaskel {

class BuyItemButton;
class DiscountDisplayer;
class EconomyPurchasableBundleSO;
class RemoteConfigEconomyAmount;

// By itself it is a button that fills its node and has its name. A purchase runs to its end even if the
// widget is destroyed meanwhile, so `onPurchased` mustn't point at anything that goes with it.
class BuyButtonWrapper : public Component {
 public:
  using Action = std::function<void()>;
  using Bundle = EconomyPurchasableBundleSO;
  using Sources = std::map<const RemoteConfigEconomyAmount*, Handle<Node>>;

  void InitCachedSources() { CachedSources.clear(); }
  void SetupButtons(const Bundle& bundle, Action onPurchased);
  void SwitchButton(bool isOn);

  // Where each of the bundle's entries flies from.
  Sources CachedSources;

 protected:
  void OnBuild() override;
  // For OnBuild. `badge` is placed in the widget's node.
  void AddControls(Node& parent, const Placement& button, const Placement& badge);

 private:
  void BuyForMoney(const Bundle& bundle, const Action& onPurchased);
  void BuyForCoins(const Bundle& bundle, const Action& onPurchased);

  BuyItemButton* _buyItemButton = nullptr;
  DiscountDisplayer* _discountDisplayer = nullptr;
};

}  // namespace Vaskel
