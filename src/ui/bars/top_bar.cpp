#include "ui/bars/top_bar.h"

#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/counters/icon_amount_box.h"
#include "economy/lives/popup_get_more_lives.h"
#include "economy/shop/screen/view_shop.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kRecheckTime = 50ms;

}  // namespace

void TopBar::OnCreate() {
  GameServiceLocator::Register(*this);
}

void TopBar::OnStart() {
  _playerData = Get<PlayerData>();
  SubscribeBoxes();
  Get<StateMachine>().OnStateAsked.Subscribe(this, &TopBar::OnStateAsked);
}

// The screen that asked for the boxes is on its way out, and whatever an add button opened now would come up
// over the next one: the shop over a level that has just begun, with its clock running.
void TopBar::OnStateAsked(const GameStateEventSO& state) {
  const auto& states = Get<StateMachine>();
  if (&state == &states.Menu || &state == &states.StartingReset || &state == &states.GameEnded) {
    _isMovingOn = true;
  }
}

void TopBar::OnEnable() {
  if (_playerData) SubscribeBoxes();
}

void TopBar::SubscribeBoxes() {
  _coinsBox->Subscribe(_playerData->CoinsData, [this] {
    if (CanAdd(_scheduledCoins, _scheduledCanAddCoins)) UIManager::ShowScreen<ViewShop>();
  });
  _livesBox->Subscribe(_playerData->LivesData, [this] {
    if (CanAdd(_scheduledLives, _scheduledCanAddLives)) UIManager::ShowScreen<PopupGetMoreLives>();
  });
}

void TopBar::OnDisable() {
  if (!_playerData) return;
  _coinsBox->Unsubscribe(_playerData->CoinsData);
  _livesBox->Unsubscribe(_playerData->LivesData);
}

// A box lingers for a moment after the screen that wanted it has gone, but its button answers only the
// latest request.
bool TopBar::CanAdd(bool box, bool canAdd) const {
  return _scheduledShowBar && box && canAdd && !_isMovingOn;
}

void TopBar::ScheduleShow(bool coins, bool lives, bool canAddCoins, bool canAddLives) {
  _isMovingOn = false;
  _scheduledCoins = coins;
  _scheduledLives = lives;
  _scheduledCanAddCoins = canAddCoins;
  _scheduledCanAddLives = canAddLives;
  _scheduledShowBar = true;
  _changeScheduledIn = _scheduleInterval;
}

void TopBar::ScheduleHide() {
  _isMovingOn = false;
  _scheduledShowBar = false;
  _changeScheduledIn = _scheduleInterval;
}

void TopBar::OnUpdate() {
  if (_changeScheduledIn <= 0s) return;
  _changeScheduledIn -= Time::Delta();
  if (_changeScheduledIn > 0s) return;
  const bool coins = _scheduledShowBar && _scheduledCoins;
  const bool lives = _scheduledShowBar && _scheduledLives;
  // Rewards that are still flying in land in sight: the box goes once its number has reached the total.
  if ((!coins && _coinsBox->IsCounting()) || (!lives && _livesBox->IsCounting())) {
    _changeScheduledIn = kRecheckTime;
    return;
  }
  _coinsBox->Switch(coins, _scheduledCanAddCoins);
  _livesBox->Switch(lives, _scheduledCanAddLives);
}

}  // namespace Vaskel
