/*
 * Offers the shop's free coins item on the home view in exchange for a rewarded ad. The node
 * starts hidden, and RefreshAfter decides whether it shows, once shortly after the menu begins and
 * once after each completed ad. A press checks for room, plays the ad and grants the item when it
 * completes.
 */
#include "economy/shop/offers/free_coins_ad_home_button.h"

#include "core/audio/sound_manager.h"
#include "core/bridge/vaskel_manager.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/shop/rewarded_offer.h"
#include "economy/shop/room_for_goods.h"
#include "economy/shop/shop_config.h"
#include "ui/kit/home_button.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kArrivalTime = 0.5s, kAfterAdTime = 1s;

}  // namespace

void FreeCoinsAdHomeButton::OnBuild() {
  const kit::HomeButtonParts parts = kit::HomeButton(*this, "FreeCoinsAdHomeButton", "icons/coins_1");
  kit::Picture(parts.Button, At(Anchor::TopRight, {-36, -34}, {84, 84}), "icons/video");
  parts.Button.OnClick.Subscribe(this, &FreeCoinsAdHomeButton::OnButtonPress);
  _button = &parts.Button;
  _amountText = &parts.Caption;
}

void FreeCoinsAdHomeButton::OnCreate() {
  GetNode().SetActive(false);
  _freeCoinsStoreItem = Get<GameConfiguration>().ShopConfig->FreeCoinsItem();
  // Without an item nothing is subscribed and the node stays hidden, so the other methods can use
  // the pointer unchecked.
  if (!_freeCoinsStoreItem) return;
  auto& states = Get<StateMachine>();
  states.Menu.SubscribeBegin(this, &FreeCoinsAdHomeButton::OnMenuBegin);
  // If the menu is already on, its begin signal has passed, so the first refresh is started by
  // hand.
  if (states.IsIn(states.Menu)) OnMenuBegin();
}

void FreeCoinsAdHomeButton::OnMenuBegin() {
  RefreshAfter(kArrivalTime);
}

// Looks at whether an ad is ready after the wait, not before it, so the answer is that of the
// moment the button would appear.
Task<> FreeCoinsAdHomeButton::RefreshAfter(Seconds delay) {
  co_await Delay(delay);
  _amountText->SetText(_freeCoinsStoreItem->GetPresentationAmount());
  // An ad that ended when no other was ready left the button off.
  _button->SetInteractable(true);
  GetNode().SetActive(VaskelManager::RewardedAvailable());
}

// As the shop's row: an ad that could not pay all it shows is refused before it plays.
void FreeCoinsAdHomeButton::OnButtonPress() {
  if (!HasRoomFor(_freeCoinsStoreItem->Contents())) return;
  PlaySound(&SoundCatalogue::AdTrigger);
  PlayRewardedOffer(*this, *_button, [this] { OnAdCompleted(); });
}

void FreeCoinsAdHomeButton::OnAdCompleted() {
  // Grants before the refresh, which may hide this node, the one given as the source of the goods.
  _freeCoinsStoreItem->Grant(&GetNode());
  RefreshAfter(kAfterAdTime);
}

}  // namespace Vaskel
