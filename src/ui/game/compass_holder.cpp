/*
 * Dims the compass button while a finger turns the shape, and lights it again after the finger
 * lifts. The input handlers, the start of active play and Rebase all go through SetFaded, which
 * replaces the sequence that is running. A click has the board settle in its closest stable
 * rotation. _isAvailableForLevel, read anew as active play begins, decides whether the button
 * shows at all.
 */
#include "ui/game/compass_holder.h"

#include "board/shape/shape_displayer.h"
#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/kit/buttons.h"

namespace Vaskel {
namespace {

constexpr Seconds kLightUpDelay = 0.5s;
constexpr Seconds kLightUpTime = 0.35s;
constexpr Seconds kDimTime = 0.15s;
constexpr float kDimAlpha = 0.5f;

}  // namespace

void CompassHolder::OnBuild() {
  _compassButton = &kit::RoundButton(*this, "OnCompassClick", Fill(), kit::Blue, "icons/compass").NeverGrey();
  _compassButton->OnClick.Subscribe(this, &CompassHolder::OnCompassClick);
  _buttonVisuals = &GetNode().Add<CanvasGroup>();
}

void CompassHolder::OnCreate() {
  GameServiceLocator::Register(*this);
  // _isAvailableForLevel is still false here, so this hides the button too.
  SetFaded(false);
}

void CompassHolder::OnStart() {
  auto& states = Get<StateMachine>();
  states.ActivePlay.SubscribeBegin(this, &CompassHolder::OnActivePlayBegin);
  states.GameEnded.SubscribePrepare(this, &CompassHolder::Hide);
  Input::Current().OnFingerUpdate.Subscribe(this, [this](const Finger& finger) {
    // An update with the finger already up is left out, as dimming then would kill the sequence
    // that lights the button.
    if (finger.Down && !finger.Up && TurnsTheShape(finger)) SetFaded(false);
  });
  Input::Current().OnFingerUp.Subscribe(this, [this](const Finger& finger) {
    if (TurnsTheShape(finger)) SetFaded(true);
  });
  // The view comes alive as a level is being set up, and the first level must not show a compass even
  // briefly.
  OnActivePlayBegin();
}

void CompassHolder::OnActivePlayBegin() {
  _isAvailableForLevel =
      Get<PlayerData>().LevelIndexData.Value() >= Get<GameConfiguration>().ShowCompassStartingLevel;
  SetFaded(false);
}

void CompassHolder::Hide() {
  _compassButton->GetNode().SetActive(false);
}

bool CompassHolder::TurnsTheShape(const Finger& finger) const {
  const auto& states = Get<StateMachine>();
  return _isAvailableForLevel && !finger.StartedOverGui && states.IsIn(states.ActivePlay);
}

void CompassHolder::OnCompassClick() {
  Rebase();
  PlaySound(&SoundCatalogue::UITap);
}

void CompassHolder::Rebase() {
  auto& board = Get<ShapeDisplayer>();
  board.Stabilize(board.CheckStableAngle().ClosestRotation);
  // Once the shape is straight there is nothing to turn back, so the button stays dim until a
  // finger has turned it again.
  SetFaded(false);
}

void CompassHolder::SetFaded(bool isOn) {
  _compassButton->GetNode().SetActive(_isAvailableForLevel).SetLocalScale(1);
  // Also drops a pending callback, which would otherwise make a dimmed button clickable.
  _seq.Kill();
  _seq = Sequence(*this);
  if (isOn) {
    _seq.AppendInterval(kLightUpDelay)
        .AppendCallback([this] { SetInteractable(true); })
        .Append(TweenAlpha(*_buttonVisuals, 1, kLightUpTime));
  } else {
    // Set outside the sequence, so that clicks stop before the fade of 0.15 s and not after it.
    SetInteractable(false);
    _seq.Append(TweenAlpha(*_buttonVisuals, kDimAlpha, kDimTime));
  }
}

void CompassHolder::SetInteractable(bool isOn) {
  _compassButton->SetInteractable(isOn);
}

}  // namespace Vaskel
