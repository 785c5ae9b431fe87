/*
 * Sells a continue for coins or for an ad, and carries it out. Setup stores the reason and the
 * price, which the later presses rely on. Both ways of paying meet in ContinueLevel, which closes
 * the popups, brings back the game view if no offer is left open, and tells the level manager how
 * to go on. What differs is the check beforehand: coins need the holding popup open, an ad needs
 * the offer underneath.
 */
#include "ui/losing/offers/continue_buttons.h"

#include <string>

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/shop/buy_item_button.h"
#include "economy/shop/shop_config.h"
#include "ui/game/view_game.h"
#include "ui/localization/script_localization.h"
#include "ui/losing/giving_up/popup_confirm_lose_life.h"
#include "ui/losing/offers/popup_continue_offer.h"
#include "ui/losing/offers/popup_out_of_space_tutorial.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

ShopConfig& Prices() {
  return *Get<GameConfiguration>().ShopConfig;
}

bool IsAnyOfferOpen() {
  return PopupContinueOffer::For(LooseReason::OutOfSpace).IsOpen() ||
         PopupContinueOffer::For(LooseReason::OutOfTime).IsOpen() ||
         UIManager::GetScreen<PopupOutOfSpaceTutorial>().IsOpen();
}

}  // namespace

void ContinueButtons::OnBuild() {
  // Centres the button in its row: row 0 lies at -90.5 and row 1 at -271.5, which leaves 19
  // between the two.
  const auto place = [](float row) { return At(Anchor::Top, {0, -(row + 0.5f) * kPitch}, kButtonSize); };
  _coinsBuyButton = &GetNode().AddChild<BuyItemButton>("_coinsBuyButton", place(0));
  _adBuyButton = &GetNode().AddChild<BuyItemButton>("_adBuyButton", place(1));
}

void ContinueButtons::Setup(LooseReason reason, AdOffer adOffer) {
  _reason = reason;
  // Must be set before CanAfford is asked below, as that compares the coins with it.
  _price = reason == LooseReason::OutOfTime ? Prices().GetTimeContinue().Price : Prices().GetSpaceContinue();
  const std::string label = ScriptLocalization::Menu::Continue();
  _coinsBuyButton->Setup({.Lead = label, .Amount = std::to_string(_price), .InCoins = true},
                         [this] { OnCoinsPress(); });
  _adBuyButton->SetupAdPurchase(nullptr, label, [this] { OnAdCompleted(); });
  if (adOffer == AdOffer::WhenShortOfCoins && CanAfford()) _adBuyButton->GetNode().SetActive(false);
}

void ContinueButtons::SwitchButtons(bool isActive) {
  _coinsBuyButton->SwitchButton(isActive);
  _adBuyButton->SwitchButton(isActive);
}

bool ContinueButtons::CanAfford() const {
  return Get<PlayerData>().CoinsData.Total() >= _price;
}

bool ContinueButtons::ShowsAdButton() const {
  return _adBuyButton->GetNode().IsActiveSelf();
}

// A closed popup stays in sight for a moment, and a second tap on it mustn't pay again.
void ContinueButtons::OnCoinsPress() {
  if (!_popup.IsOpen()) return;
  const auto afterSpend = [this] {
    ContinueLevel();
    // Comes after ContinueLevel, which reads the added time from the same prices, so this call
    // can't alter what the payment just bought.
    Prices().UseContinue();
    VaskelManagerProxy::GameAnalyticsRange("level_continue_paid", "win");
  };
  // Charges the stored price, the one on the button, rather than asking the shop again.
  Get<LevelManager>().DoAfterSpend(_price, afterSpend, true);
}

// The confirmation may have been closed while its ad played: the offer underneath still holds the level.
void ContinueButtons::OnAdCompleted() {
  if (!PopupContinueOffer::For(_reason).IsOpen()) return;
  ContinueLevel();
  VaskelManagerProxy::GameAnalyticsRange("level_continue_ad", "win");
}

// The offer is dismissed before IsAnyOfferOpen is asked, or it would count itself and the game
// view would stay away. The confirmation is dismissed as well, since these buttons may sit in
// either popup.
void ContinueButtons::ContinueLevel() {
  PopupContinueOffer::For(_reason).Dismiss();
  UIManager::GetScreen<PopupConfirmLoseLife>().Dismiss();
  // The tray can fill just as the time ends. The other offer then still has to be answered.
  if (!IsAnyOfferOpen()) UIManager::ShowScreen<ViewGame>();

  if (_reason == LooseReason::OutOfTime) {
    Get<LevelManager>().OnLosingOutOfTimeExtendPress(Prices().GetTimeContinue().Added);
  } else {
    Get<LevelManager>().OnLosingOutOfSpaceContinuePress();
  }
}

}  // namespace Vaskel
