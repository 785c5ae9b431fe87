/*
 * Runs a power-up button from its effect's count and the state of play. Setup links an effect and
 * subscribes to it; from then on each change of the count comes through RefreshState, which picks
 * the look and passes the number to ShowCount. A press is refused, opens the popup for more, or
 * executes the effect, in that order of checks. Setup must come first, since the other methods use
 * the linked effect without a check.
 */
#include "economy/power_ups/game_effect_button.h"

#include <algorithm>

#include "board/shape/shape_input_handler.h"
#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/level_in_play.h"
#include "core/state/state_machine.h"
#include "economy/effects/game_effect.h"
#include "economy/effects/game_effect_fly_reward.h"
#include "economy/fly/animated_amount_text.h"
#include "economy/power_ups/popups/popup_get_more_power_ups.h"
#include "engine/animation/animation.h"
#include "engine/animation/shaker.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kIconAwayTime = 0.3s;
constexpr Seconds kIconBackTime = 0.5s;
constexpr Seconds kFirstSheenAfter = 0.5s;
constexpr Seconds kSheenInterval = 4s;
// A badge has no room for more.
constexpr int kLargestShownCount = 99;

// 99 is written as "99", 100 as "99+".
void WriteCount(Label& label, int count) {
  label.SetText(count > kLargestShownCount ? std::to_string(kLargestShownCount) + "+"
                                           : std::to_string(count));
}

}  // namespace

void GameEffectButton::Setup(GameEffectSO& effect) {
  // Has to come before the pointer is replaced: it detaches the button from the effect linked
  // until now, whose changes would otherwise still redraw it.
  Unsubscribe();
  Get<StateMachine>().OnTrayAlmostFull.Subscribe(this, &GameEffectButton::OnTrayAlmostFull);
  _linkedGameEffect = &effect;
  _button->GetNode().SetName(effect.Id);
  _icon->SetSprite(effect.Icon);
  if (_iconLocked) _iconLocked->SetSprite(effect.IconGray);
  effect.Subscribe(this, &GameEffectButton::OnCountUpdated);
  _isBusy = false;
  RefreshState(effect.Value());
}

void GameEffectButton::Unsubscribe() {
  Get<StateMachine>().OnTrayAlmostFull.UnsubscribeAll(this);
  if (_linkedGameEffect) _linkedGameEffect->UnsubscribeAll(this);
  _repeatingSheen.Cancel();
}

bool GameEffectButton::GetIsAvailable() const {
  return Get<PlayerData>().LevelIndexData.Value() >= _linkedGameEffect->UnlocksAtLevelIndex();
}

bool GameEffectButton::IsUnlocked() const {
  return GetIsAvailable() || Get<GameConfiguration>().InfiniteGameEffects();
}

bool GameEffectButton::NeedsMore() const {
  // The switch makes effects free to use except extra_slot, which still needs a unit in stock.
  const bool isFree =
      Get<GameConfiguration>().InfiniteGameEffects() && _linkedGameEffect->Id != PowerUpsIds::extra_slot;
  // A total below zero stands for unlimited, as the infinity badge shows, so only exactly zero
  // counts as empty.
  return _linkedGameEffect->Total() == 0 && !isFree;
}

void GameEffectButton::SetInteractive(bool isOn) {
  _button->SetInteractable(isOn);
}

void GameEffectButton::RefreshState(const SourceInt& value) {
  const bool available = GetIsAvailable();
  _unlockAt->SetParameter("LEVEL", std::to_string(_linkedGameEffect->UnlocksAtLevel));
  _icon->GetNode().SetActive(available);
  // The parent is the "Locked" group, so the padlock and the level tag come and go with the grey
  // icon.
  _iconLocked->GetNode().Parent()->SetActive(!available);
  _bgLocked->GetNode().SetActive(!available);
  // At most one badge shows: a total of 0 gives the plus, 3 the count, -1 the infinity sign, and a
  // locked effect none.
  _buttonAdd->SetActive(available && value.Total == 0);
  _buttonCount->SetActive(available && value.Total > 0);
  _buttonInfinity->SetActive(available && value.Total < 0);
  ShowCount(value);
}

void GameEffectButton::ShowCount(const SourceInt& value) {
  // With no source to fly from, or on a button that is not active, the number is written at once.
  if (!value.Source || !IsActiveAndEnabled()) {
    _animatedAmount->Display(value.Total);
    return WriteCount(_animatedAmount->Text(), value.Total);
  }
  // A change that carries no increment flies the whole total, but at least one: increment 0 with
  // total 3 gives 3, with total 0 or -1 gives 1.
  const int added = value.IncludedIncrement != 0 ? value.IncludedIncrement : std::max(value.Total, 1);
  _animatedAmount->DisplayFlyingAfterDataSet([this] { return _linkedGameEffect->Total(); }, added,
                                             value.Source->Position(),
                                             {.RewardFlyInit = [this](Node& flying) { DressFlight(flying); },
                                              .Holder = &Get<UIManager>().OnTopCanvas(),
                                              .VisualAssignment = WriteCount});
}

void GameEffectButton::DressFlight(Node& flying) const {
  flying.GetComponent<GameEffectFlyReward>()->Setup(*_linkedGameEffect);
}

void GameEffectButton::OnClick() {
  const auto& states = Get<StateMachine>();
  if (!states.IsStayingIn(states.ActivePlay)) return;

  // A level that is won already takes no unit, and buys none.
  if (!Get<ShapeInputHandler>().AllowCubeInteraction || !IsUnlocked() || Get<LevelInPlay>().IsWinBooked()) {
    // This shaker moves the whole body, while a failed Execute below shakes only the emblem.
    Refuse(*_lockedUiShaker);
  } else if (NeedsMore()) {
    OnAddClick();
  } else if (!_isBusy) {
    _linkedGameEffect->Execute(&GetNode(), false) ? DoExecuteAnimations() : Refuse(*_activeUiShaker);
  }
  // Refused presses, and those ignored while busy, are reported too; only a press outside
  // ActivePlay returns before this.
  GameActionsFlags::GameEffectButtonPressed().Invoke();
}

void GameEffectButton::Refuse(Shaker& shaker) const {
  shaker.Shake(kRefusalTime);
  PlaySound(&SoundCatalogue::Refusal);
}

Task<> GameEffectButton::OnAddClick() {
  co_await UIManager::ShowScreenWithResponse<PopupGetMorePowerUps>(
      [effect = _linkedGameEffect](PopupGetMorePowerUps& popup) { popup.Setup(*effect); });
}

void GameEffectButton::DoExecuteAnimations() {
  const Seconds busyTime = _linkedGameEffect->Delay;
  Node& icon = _icon->GetNode();
  _isBusy = true;
  // Presses are taken again while the icon is still growing back, so the earlier sequence must
  // stop before a new one scales the same node.
  _seq.Kill();
  // The icon returns when both the delay and its own shrinking are over. With a Delay of 0.2 s,
  // presses count again at 0.2 and the icon grows from 0.3 to 0.8; with 1 s, both start at 1 and
  // it is full size at 1.5.
  _seq = Sequence(*this)
             .Append(TweenScale(icon, 0, kIconAwayTime).SetEase(Ease::InBack))
             .InsertCallback(busyTime, [this] { _isBusy = false; })
             .Insert(std::max(busyTime, kIconAwayTime),
                     TweenScale(icon, 1, kIconBackTime).SetEase(Ease::OutBounce));
}

void GameEffectButton::OnTrayAlmostFull(bool isAlmostFull) {
  if (!isAlmostFull) return _repeatingSheen.Cancel();
  if (!_linkedGameEffect->ShineOnAlmostFullTray || !Get<ShapeInputHandler>().AllowCubeInteraction) return;
  if (!IsUnlocked() || NeedsMore() || _isBusy) return;
  // A repeated signal replaces the running shine instead of adding a second one, and the 0.5 s
  // wait starts over.
  _repeatingSheen.Cancel();
  _repeatingSheen = InvokeRepeating(*this, kFirstSheenAfter, kSheenInterval, [this] { DoSheenShine(); });
}

void GameEffectButton::DoSheenShine() {
  if (_sheenAnimation) _sheenAnimation->Play();
}

}  // namespace Vaskel
