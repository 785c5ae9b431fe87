#include "economy/power_ups/power_up_button_extra_slot.h"

#include "core/services/game_service_locator.h"
#include "core/state/level_in_play.h"
#include "core/state/state_machine.h"
#include "core/tools/extentions.h"
#include "economy/effects/game_effect.h"
#include "economy/effects/game_effect_fly_reward.h"
#include "economy/fly/animated_amount_text.h"
#include "economy/power_ups/tray_slot_extra_slot.h"
#include "engine/animation/shaker.h"
#include "engine/ui/canvas.h"
#include "ui/kit/kit.h"
#include "ui/screens/ui_manager.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

// In a level that is being played and can still use the slot. Not on the offers before it: a player who
// leaves from there has begun no attempt.
bool IsInLevel() {
  const auto& states = Get<StateMachine>();
  return states.CurrentState() && !states.IsIn(states.Menu) && !states.IsIn(states.StartingReset) &&
         !states.IsIn(states.GameEnded) && !Get<LevelInPlay>().IsWinBooked();
}

}  // namespace

void PowerUpButtonExtraSlot::OnBuild() {
  _bgFull = &_trayExtraSlot.Holder();
  Image& closed = kit::Picture(*this, Fill(), "ui/slot", kWhite.WithAlpha(0.45f));
  ThemeSprite(closed, ThemeKey::difficulty_tray_slot);
  _bgFade = &closed.GetNode();

  _buttonVisuals = &kit::Group(*this, "ButtonVisuals");
  _extraSlotVisuals = &kit::Group(*_buttonVisuals, "ExtraSlotVisuals");
  _lockedUiShaker = _activeUiShaker = &_extraSlotVisuals->Add<Shaker>();
  kit::SquashButton& button = kit::BareButton(*_extraSlotVisuals, "_button", Fill());
  _button = &button;
  _button->OnClick.Subscribe(this, &GameEffectButton::OnClick);
  _icon = &kit::Picture(button, kit::Sized(100, 100), {}, kWhite.WithAlpha(0.5f));
  _buttonAdd = &kit::GlyphBadge(button, kit::Sized(88, 88), kit::Green, "glyphs/plus");
}

// The tray is seen through another camera than flying rewards are, so they fly to a mark on their own canvas.
void PowerUpButtonExtraSlot::Setup(GameEffectSO& effect) {
  _animatedAmount = &Get<UIManager>().OnTopCanvas().AddChild<AnimatedAmountText>(
      "ExtraSlotMark", {}, AnimatedAmountText::Parts{.RewardPrefab = GameEffectFlyReward::Template()});
  GameEffectButton::Setup(effect);
  Get<StateMachine>().ActivePlay.SubscribeBegin(this, [this] {
    if (!_isFlyingIn) AutoUse();
  });
}

void PowerUpButtonExtraSlot::RefreshLook() {
  const bool available = GetIsAvailable();
  const bool isClosed = available && !_trayExtraSlot.IsActivated;
  const bool isEmpty = _linkedGameEffect->Total() == 0;
  _buttonAdd->SetActive(isClosed && isEmpty);
  _icon->GetNode().SetActive(!isEmpty);
  _extraSlotVisuals->SetActive(isClosed);
  _bgFade->SetActive(isClosed);
  _bgFull->SetActive(available && !isClosed);
  SetInteractive(isClosed);
}

void PowerUpButtonExtraSlot::RefreshState(const SourceInt& value) {
  RefreshLook();
  if (value.Total <= 0 || !IsInLevel()) return;
  value.Source ? FlyIn(value.Source->Position()) : AutoUse();
}

void PowerUpButtonExtraSlot::FlyIn(Vec3 source) {
  Node& onTop = Get<UIManager>().OnTopCanvas();
  const Camera& trayCamera = *GetNode().GetComponentInParent<Canvas>()->GetCamera();
  _animatedAmount->GetNode().SetPosition(
      Extentions::GetCanvasPosition(GetNode().Position(), trayCamera, *onTop.GetComponentInParent<Canvas>()));
  _isFlyingIn = true;
  _animatedAmount->DisplayFlyingNoSet(source, {.RewardFlyInit = [this](Node& flying) { DressFlight(flying); },
                                               .OnFinish =
                                                   [this] {
                                                     _isFlyingIn = false;
                                                     AutoUse();
                                                   },
                                               .Holder = &onTop});
}

// One unit opens the slot for the attempt, as its play begins. Outside play, or once the slot is open, a unit
// would open nothing, so it is kept for the next attempt.
void PowerUpButtonExtraSlot::AutoUse() {
  GameEffectSO& effect = *_linkedGameEffect;
  if (effect.Total() <= 0 || !IsInLevel() || !GetIsAvailable() || _trayExtraSlot.IsActivated) return;
  effect.Execute(&GetNode(), false);
}

}  // namespace Vaskel
