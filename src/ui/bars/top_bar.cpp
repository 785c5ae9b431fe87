#include "ui/bars/top_bar.h"

#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/counters/icon_amount_box.h"
#include "economy/lives/popup_get_more_lives.h"
#include "economy/shop/screen/view_shop.h"
#include "ui/screens/base_menu_screen.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/base_screen.h"

namespace Vaskel {

void TopBar::OnCreate() {
  GameServiceLocator::Register(*this);
}

void TopBar::OnStart() {
  _playerData = Get<PlayerData>();
  SubscribeBoxes();
}

void TopBar::OnEnable() {
  if (_playerData) SubscribeBoxes();
}

// A box keeps its looks for a moment after the screen that wanted it has gone, but a tap then would open the
// shop over whatever comes next, such as a level that is starting. So a box answers only while the screens
// stand still and the one on top offers it.
void TopBar::SubscribeBoxes() {
  _coinsBox->Subscribe(_playerData->CoinsData, [] {
    if (AnswersTaps(&BaseMenuScreen::OffersCoinsToAdd)) UIManager::ShowScreen<ViewShop>();
  });
  _livesBox->Subscribe(_playerData->LivesData, [] {
    if (AnswersTaps(&BaseMenuScreen::OffersLivesToAdd)) UIManager::ShowScreen<PopupGetMoreLives>();
  });
}

bool TopBar::AnswersTaps(bool (BaseMenuScreen::*offers)() const) {
  const BaseMenuScreen* top = UIManager::TopScreen();
  return top && !UIManager::IsChangingScreens() && top->IsOpen() && !top->GetBaseScreen().IsTransitioning() &&
         (top->*offers)();
}

void TopBar::OnDisable() {
  if (!_playerData) return;
  _coinsBox->Unsubscribe(_playerData->CoinsData);
  _livesBox->Unsubscribe(_playerData->LivesData);
}

void TopBar::ScheduleShow(bool coins, bool lives, bool canAddCoins, bool canAddLives) {
  _scheduledCoins = coins;
  _scheduledLives = lives;
  _scheduledCanAddCoins = canAddCoins;
  _scheduledCanAddLives = canAddLives;
  _scheduledShowBar = true;
  _changeScheduledIn = _scheduleInterval;
}

void TopBar::ScheduleHide() {
  _scheduledShowBar = false;
  _changeScheduledIn = _scheduleInterval;
}

void TopBar::OnUpdate() {
  if (_changeScheduledIn <= 0s) return;
  _changeScheduledIn -= Time::Delta();
  if (_changeScheduledIn > 0s) return;
  _coinsBox->Switch(_scheduledShowBar && _scheduledCoins, _scheduledCanAddCoins);
  _livesBox->Switch(_scheduledShowBar && _scheduledLives, _scheduledCanAddLives);
}

}  // namespace Vaskel
