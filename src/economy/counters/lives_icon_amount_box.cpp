/*
 * Turns the counter into one for lives, with the amount on the heart and a timer in the capsule.
 * Every late update reads the refill progress again and sets timer, heart, amount and button from
 * it.
 */
#include "economy/counters/lives_icon_amount_box.h"

#include "core/services/game_service_locator.h"
#include "economy/fly/animated_amount_text.h"
#include "economy/lives/lives_system.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

LivesIconAmountBox::LivesIconAmountBox()
    : IconAmountBox({.Icon = "icons/heart", .ArriveSound = SoundID::Gem, .AmountOnIcon = true}) {}

void LivesIconAmountBox::OnBuild() {
  // Comes first, since it creates the icon and the capsule text used below.
  IconAmountBox::OnBuild();
  _heart = _icon->CurrentSprite();
  _heartInfinite = &GetSprite("icons/heart_infinite");
  _livesTimerText.emplace(*_capsuleText);
}

void LivesIconAmountBox::OnStart() {
  _livesSystem = &Get<LivesSystem>();
  _livesSystem->InfiniteLivesData().Subscribe(this, &LivesIconAmountBox::OnInfiniteLivesDataUpdated);
}

void LivesIconAmountBox::OnLateUpdate() {
  const NextLifeProgress next = _livesSystem->GetNextLifeProgress();
  _livesTimerText->Show(next.TotalSecondsLeft);
  _icon->SetSprite(next.HasInfinite ? _heartInfinite : _heart);
  _animatedAmount->Text().GetNode().SetActive(next.IsRefilling);
  // Both must agree: the screen's wish, kept in _canAdd, and a refill in progress.
  SwitchAddButton(_canAdd && next.IsRefilling);
}

void LivesIconAmountBox::OnInfiniteLivesDataUpdated(const SourceInt& sourceInt) {
  if (sourceInt.Total <= 0 || !sourceInt.Source) return;
  const auto showInfinite = [this](Node& flying) {
    // The flying object's template was made with the plain heart.
    flying.GetComponent<FlyReward>()->Image->SetSprite(_heartInfinite);
  };
  _animatedAmount->DisplayFlyingNoSet(
      sourceInt.Source->Position(),
      {.RewardFlyInit = showInfinite, .Holder = &Get<UIManager>().OnTopCanvas()});
}

}  // namespace Vaskel
