#include "economy/shop/buy_item_button.h"

#include <string>
#include <utility>

#include "core/audio/sound_manager.h"
#include "core/bridge/vaskel_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/rewards/rewards_ledger.h"
#include "economy/shop/rewarded_offer.h"
#include "economy/shop/room_for_goods.h"
#include "economy/shop/store_item.h"
#include "economy/shop/store_manager.h"
#include "engine/localization/localization.h"
#include "ui/kit/buttons.h"
#include "ui/screens/base_menu_screen.h"
#include "ui/screens/popup_confirmation.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

std::string Inline(const Sprite& sprite) {
  return "<sprite=" + sprite.Name + ">";
}

void AppendWord(std::string& text, std::string_view word) {
  if (!text.empty() && !word.empty()) text += ' ';
  text += word;
}

}  // namespace

void BuyItemButton::OnBuild() {
  const auto addFace = [this](const kit::Hue& hue, std::string_view icon) {
    auto& face = kit::PushButton(*this, GetNode().Name(), Fill(), hue, {}, icon);
    face.OnClick.Subscribe(this, &BuyItemButton::OnButtonClick);
    // A price on a line of its own would read as a second offer.
    TextStyle style = face.Caption().Style();
    style.Wrap = false;
    face.Caption().SetStyle(style);
    return &face;
  };
  _activeButton = _buttonCoins = addFace(kit::Green, {});
  _buttonAd = addFace(kit::Blue, "icons/video");
  _buttonAd->GetNode().SetActive(false);
}

void BuyItemButton::Setup(const Sprite* icon, std::string_view count, Action onClick, int coins) {
  Setup({.Icon = icon, .Lead = std::string(count), .Amount = std::to_string(coins), .InCoins = true},
        std::move(onClick));
}

void BuyItemButton::Setup(const Face& face, Action onClick, Look look) {
  const Sprite* icon = face.Icon;
  const std::string_view lead = face.Lead, amount = face.Amount;
  const bool isAd = look == Look::Ad;
  _onClick = std::move(onClick);
  _buttonCoins->GetNode().SetActive(!isAd);
  _buttonAd->GetNode().SetActive(isAd);
  _activeButton = isAd ? _buttonAd : _buttonCoins;
  SwitchButton(true);

  if (_detailsIcon) _detailsIcon->SetSprite(icon);
  if (_detailsText) _detailsText->SetText(lead);
  const Sprite* faceIcon = _detailsIcon ? nullptr : icon;
  std::string caption(_detailsText ? "" : lead);
  if (face.InCoins && !amount.empty()) AppendWord(caption, Inline(*Get<PlayerData>().CoinsData.Icon));
  AppendWord(caption, amount);
  if (_activeButton == _buttonCoins) {
    _buttonCoins->Icon().SetSprite(faceIcon);
  } else if (faceIcon) {
    AppendWord(caption, Inline(*faceIcon));
  }
  _activeButton->Caption().SetText(caption);
  if (isAd) GetNode().SetActive(VaskelManager::RewardedAvailable());
}

void BuyItemButton::SetupStorePurchase(const EconomyPurchasableItemSO& item, Node* source, Action onClick) {
  const auto grant = [source = Handle(source)](const PaidGoods& goods) {
    if (!goods->IsEmpty()) goods->ClaimAndClear(goods->Items().front(), source.Get());
    PlaySound(&SoundCatalogue::ItemPurchased);
  };
  const auto buy = [this, &item, grant, onClick = std::move(onClick)] {
    BuyFromStore(item, grant);
    if (onClick) onClick();
  };
  Setup({.Icon = item.Icon, .Lead = std::to_string(item.AmountReward), .Amount = item.Cost}, buy);
}

void BuyItemButton::BuyFromStore(const PurchasableItemSO& item,
                                 std::function<void(const PaidGoods&)> onPaid) {
  if (!HasRoomFor(item.Contents())) return;
  auto& store = Get<StoreManager>();
  // The answer to a purchase that an earlier widget began would never switch this one on again.
  if (!store.IsUnanswered(item)) SwitchButton(false);
  const auto switchOn = [button = Handle(this)] {
    if (button) button->SwitchButton(true);
  };
  const auto onSuccess = [switchOn, onPaid = std::move(onPaid)](const PaidGoods& goods) {
    switchOn();
    onPaid(goods);
  };
  store.TryPurchase(&item, onSuccess, switchOn);
}

// An ad whose coins could not all be held, with what is owed and what the store is still asked for, would
// pay less than it shows: it is refused at the press, before it plays.
void BuyItemButton::SetupAdPurchase(const EconomyAdItemSO& adItem, Node* source, Action onClick) {
  const auto grant = [&adItem, source = Handle(source)] { adItem.Grant(source.Get()); };
  const auto onPress = [this, &adItem, grant, onClick = std::move(onClick)] {
    if (HasRoomFor(adItem.Contents())) PlayAd(grant, onClick);
  };
  Setup({.Icon = adItem.Icon, .Lead = std::to_string(adItem.AmountReward())}, onPress, Look::Ad);
}

void BuyItemButton::SetupAdPurchase(const Sprite* icon, std::string_view mainLabel, Action onSuccess,
                                    Action onClick) {
  Setup(
      {.Icon = icon, .Lead = std::string(mainLabel)},
      [this, onSuccess, onClick] { PlayAd(onSuccess, onClick); }, Look::Ad);
}

void BuyItemButton::SetupAdPurchase(const Sprite* icon, std::string_view mainLabel, Action onSuccess,
                                    std::function<bool()> canPay, std::string_view whyTerm, Action onClick) {
  const auto onPress = [this, onSuccess, onClick, canPay = std::move(canPay), why = std::string(whyTerm)] {
    canPay() ? PlayAd(onSuccess, onClick) : WithdrawAdOffer(why);
  };
  Setup({.Icon = icon, .Lead = std::string(mainLabel)}, onPress, Look::Ad);
}

void BuyItemButton::WithdrawAdOffer(std::string_view whyTerm) {
  GetNode().SetActive(false);
  UIManager::ShowScreen<PopupConfirmation>([why = std::string(whyTerm)](PopupConfirmation& popup) {
    popup.Setup(Translate("Shop/OfferOver"), Translate(why));
  });
}

// The ad's end belongs to the screen that offers it, which outlives its rows: the shop may rebuild a row
// before the row's ad has ended. A button on no screen leaves it to the player's data.
void BuyItemButton::PlayAd(const Action& onSuccess, const Action& onClick) {
  PlaySound(&SoundCatalogue::AdTrigger);
  const Object* owner = GetNode().GetComponentInParent<BaseMenuScreen>();
  PlayRewardedOffer(owner ? *owner : Get<PlayerData>(), *_activeButton, onSuccess);
  if (onClick) onClick();
}

void BuyItemButton::SwitchButton(bool isOn) {
  _activeButton->SetInteractable(isOn);
}

// Calls a copy, since the action may set the button up anew.
void BuyItemButton::OnButtonClick() {
  if (const Action action = _onClick) action();
}

}  // namespace Vaskel
