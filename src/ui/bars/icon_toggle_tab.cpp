/*
 * Switches a menu tab on or off, and keeps its group to one lit tab. A tap goes through
 * AnimateSet(true) to the group, which switches off the others that are lit; OnChecked follows
 * once that is done. SilentSet reaches neither the group nor the listeners.
 */
#include "ui/bars/icon_toggle_tab.h"

#include "core/audio/sound_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Vaskel {
namespace {

constexpr Seconds kSwitchTime = 0.2s;

}  // namespace

void IconToggleTab::OnCreate() {
  _group = GetNode().GetComponentInParent<ToggleTabGroup>();
  SilentSet(_isOn);
}

void IconToggleTab::OnClick() {
  if (_isOn) return;
  AnimateSet(true);
  OnChecked.Invoke();
}

void IconToggleTab::SilentSet(bool isOn) {
  _isOn = isOn;
  _sequence.Kill();
  _activeBackground->SetAlpha(isOn ? 1 : 0);
  _icon->GetNode().SetLocalPosition({0, isOn ? Y_OFFSET : 0, 0}).SetLocalScale(isOn ? SCALE : 1);
}

void IconToggleTab::AnimateSet(bool isOn) {
  _isOn = isOn;
  Node& icon = _icon->GetNode();
  _sequence.Kill();
  _sequence = Sequence(*this)
                  .Append(TweenAlpha(*_activeBackground, isOn ? 1 : 0, kSwitchTime))
                  .Join(TweenLocalMoveY(icon, isOn ? Y_OFFSET : 0, kSwitchTime).SetEase(Ease::OutBack))
                  .Join(TweenScale(icon, isOn ? SCALE : 1, kSwitchTime).SetEase(Ease::OutBack));
  if (_group) _group->OnValueChanged(*this, isOn);
}

void ToggleTabGroup::OnValueChanged(const IconToggleTab& tab, bool isOn) {
  // Each tab that the loop below switches off reports back here with false, and this return ends
  // the round.
  if (!isOn) return;
  PlaySound(&SoundCatalogue::UITap);
  for (IconToggleTab* other : _tabs) {
    if (other != &tab && other->IsOn()) other->AnimateSet(false);
  }
}

}  // namespace Vaskel
