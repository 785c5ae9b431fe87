// A purchase button with two faces: a green one for coins or money, and a blue one for an ad.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "economy/shop/paid_goods.h"
#include "engine/scene/node.h"

namespace pluck {
class Image;
class Label;
struct Sprite;
}  // namespace pluck

namespace Vaskel {

class EconomyAdItemSO;
class EconomyPurchasableItemSO;

namespace kit {
class ButtonWidget;
}

// Both faces take the name of its node:
//   _coinsBuyButton = &content.AddChild<BuyItemButton>("_coinsBuyButton", kit::Sized(660, 166));
class BuyItemButton : public Component {
 public:
  using Action = std::function<void()>;

  // A row of the shop shows the icon and the main label beside the button. Without these they are on its
  // face.
  struct Details {
    Image* Icon = nullptr;
    Label* MainText = nullptr;
  };

  BuyItemButton() = default;
  explicit BuyItemButton(Details details) : _detailsIcon(details.Icon), _detailsText(details.MainText) {}

  // What the button reads: "[icon] lead [coin] amount", less what is null or empty. A row's details take the
  // icon and the lead.
  struct Face {
    const Sprite* Icon = nullptr;
    // What is offered, such as "Continue" or a count such as "x3".
    std::string Lead;
    // Whatever the offer costs or counts: a price, a number of coins.
    std::string Amount;
    // The amount is in coins, and the coin stands before it.
    bool InCoins = false;
  };
  // Green for coins or money; blue for an ad, where the whole widget is hidden unless an ad is ready.
  enum class Look { Buy, Ad };

  void Setup(const Face& face, Action onClick, Look look = Look::Buy);
  // Units for coins, with the coins face: "[icon] count [coin] coins", as in "x3 [coin] 150".
  void Setup(const Sprite* icon, std::string_view count, Action onClick, int coins);
  // The item flies from `source` once it is paid for and confirmed.
  void SetupStorePurchase(const EconomyPurchasableItemSO& item, Node* source, Action onClick = {});
  // An ad that is watched to its end grants the item, which flies from `source`.
  void SetupAdPurchase(const EconomyAdItemSO& adItem, Node* source, Action onClick = {});
  void SetupAdPurchase(const Sprite* icon, std::string_view mainLabel, Action onSuccess, Action onClick = {});
  // For an offer that can stop paying while it is shown, as lives that the clock fills up: at the press, an
  // offer that `canPay` refuses is withdrawn, no ad plays, and the player is told why, by the term `whyTerm`.
  void SetupAdPurchase(const Sprite* icon, std::string_view mainLabel, Action onSuccess,
                       std::function<bool()> canPay, std::string_view whyTerm, Action onClick = {});
  // Hides the widget, and says why in a message.
  void WithdrawAdOffer(std::string_view whyTerm);

  // The button is off until the store has answered. `onPaid` runs even if the button is gone by then. Goods
  // that the player couldn't hold are refused before the store is asked.
  void BuyFromStore(const PurchasableItemSO& item, std::function<void(const PaidGoods&)> onPaid);

  void SwitchButton(bool isOn);
  void OnButtonClick();
  kit::ButtonWidget& ActiveButton() const { return *_activeButton; }

 protected:
  void OnBuild() override;

 private:
  void PlayAd(const Action& onSuccess, const Action& onClick);

  Image* _detailsIcon = nullptr;
  Label* _detailsText = nullptr;
  kit::ButtonWidget* _buttonCoins = nullptr;
  kit::ButtonWidget* _buttonAd = nullptr;
  kit::ButtonWidget* _activeButton = nullptr;
  Action _onClick;
};

}  // namespace Vaskel
