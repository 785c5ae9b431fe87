/*
 * Adds two more ways to get units to the shared sale popup: an ad, and a bundle in the low bar.
 * OnBuild makes the parts and Setup fills them for one power-up, so Setup must come second. A
 * finished ad hides the popup at once, while a bought bundle leaves it up for another half second.
 */
#include "economy/power_ups/popups/popup_get_more_power_ups.h"

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/game_effect.h"
#include "economy/shop/buy_item_button.h"
#include "economy/shop/offers/bundle_context_displayer.h"
#include "economy/shop/shop_config.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kAfterBundleTime = 500ms;
// Used for both the label and the grant, so that the ad button gives what it shows.
constexpr int kUnitsForAd = 1;
constexpr float kLift = 90;
constexpr Vec2 kLowBarSize{1030, 330};

}  // namespace

void PopupGetMorePowerUps::OnBuild() {
  const kit::PopupParts frame = BuildSale();
  _outerFrame = &frame.Panel.GetNode().SetAnchoredPosition({0, kLift});
  _adBuyButton = &AddBuyButton(frame, "_adBuyButton", 1);
  _bundleContextDisplayer = &_outerFrame->AddChild<BundleContextDisplayerLowBar>(
      "LowBar", At(Anchor::Bottom, {0, -215}, kLowBarSize));
}

void PopupGetMorePowerUps::Setup(GameEffectSO& powerUp) {
  const PriceEntry& price = Get<GameConfiguration>().ShopConfig->PriceOf(powerUp);
  // The first coin price is the one sold, so the list must hold at least one.
  const auto [units, coins] = price.CoinsPrice.front();
  const bool isPack = units > 1;
  SellForCoins(powerUp, isPack ? powerUp.GetPresentationAmount(units) : "");

  Node& adButton = _adBuyButton->GetNode().SetActive(false);
  // Holding exactly the price is enough: with 900 coins and a price of 900, no ad is offered.
  const bool canAfford = _playerData->CoinsData.Total() >= coins;
  if (!canAfford && price.BuyWithAd) {
    _adBuyButton->SetupAdPurchase(powerUp.Icon, isPack ? powerUp.GetPresentationAmount(kUnitsForAd) : "",
                                  [this, &powerUp] { OnAdCompleted(powerUp); });
  }
  // Read after the ad button's setup, because the frame is one pitch taller only when that button
  // is showing.
  _outerFrame->SetSize(kFrameSize + Vec2(0, adButton.IsActiveSelf() ? kButtonPitch : 0));
  _bundleContextDisplayer->DisplayDrawnOffer(ContextOfferType::PowerUp, canAfford, [this] { OnPurchased(); });
}

void PopupGetMorePowerUps::SwitchButtons(bool isOn) {
  PopupBuyPowerUp::SwitchButtons(isOn);
  _adBuyButton->SwitchButton(isOn);
}

void PopupGetMorePowerUps::OnAdCompleted(GameEffectSO& powerUp) {
  SwitchButtons(false);
  powerUp.Increment(kUnitsForAd, &GetNode());
  TriggerHide();
}

void PopupGetMorePowerUps::OnPurchased() {
  HideScreenLater(kAfterBundleTime);
}

}  // namespace Vaskel
