#include "economy/lives/popup_get_more_lives.h"

#include <string>

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/lives/lives_system.h"
#include "economy/shop/buy_item_button.h"
#include "economy/shop/shop_config.h"
#include "economy/shop/spend_coins.h"
#include "engine/ui/label.h"

namespace Vaskel {
namespace {

int RefillPrice() {
  return Get<GameConfiguration>().ShopConfig->RefillLivesPrice;
}

}  // namespace

void PopupGetMoreLives::OnStart() {
  PopupScreen::OnStart();
  _livesSystem = &Get<LivesSystem>();
}

void PopupGetMoreLives::OnShowScreen() {
  PopupScreen::OnShowScreen();
  // It may be opened again while it is open.
  _playerData->LivesData.Unsubscribe(this, &PopupGetMoreLives::Setup);
  _playerData->LivesData.Subscribe(this, &PopupGetMoreLives::Setup);
  Setup();
}

void PopupGetMoreLives::OnClosed() {
  PopupScreen::OnClosed();
  _playerData->LivesData.Unsubscribe(this, &PopupGetMoreLives::Setup);
}

void PopupGetMoreLives::OnUpdate() {
  const NextLifeProgress next = _livesSystem->GetNextLifeProgress();
  _nextLifeTimer->Show(next.IsRefilling ? next.TotalSecondsLeft : 0s);
}

// Runs at each change of the lives, and so closes the popup however they came to be full.
void PopupGetMoreLives::Setup() {
  _livesCount->SetText(std::to_string(_livesSystem->Lives()));
  if (_livesSystem->Lives() >= _livesSystem->MaxLives()) TriggerHide();

  const Sprite* heart = _playerData->LivesData.Icon;
  _coinsBuyButton->Setup({.Icon = heart,
                          .Lead = Translate("Lives/Refill"),
                          .Amount = std::to_string(RefillPrice()),
                          .InCoins = true},
                         [this] { OnRefillPress(); });
  // Lives that the clock has filled would leave the ad nothing to pay: by the press, the offer is withdrawn,
  // and while the ad plays, the refill leaves the last life to it.
  _adBuyButton->SetupAdPurchase(
      heart, "+1", [this] { _livesSystem->TryGainLives(1); },
      [this] { return _livesSystem->Lives() < _livesSystem->MaxLives(); }, "Lives/AlreadyFull",
      [this] { _livesSystem->HoldLifeForAd(); });
  FitFrame();
}

void PopupGetMoreLives::OnRefillPress() {
  if (!IsOpen()) return;
  SpendCoins(RefillPrice(), [this] { _livesSystem->TryGainLives(_livesSystem->MaxLives()); }, true);
}

}  // namespace Vaskel
