/*
 * Raises the overlay's alpha to 0.7, and brings it back to 0 after a delay.
 */
#include "ui/game/darker_fade.h"

#include "core/services/game_service_locator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Vaskel {
namespace {

constexpr float kDarkAlpha = 0.7f;
constexpr Seconds kDarkenTime = 0.25s;
constexpr Seconds kLightenDelay = 1s;
constexpr Seconds kLightenTime = 0.5s;

}  // namespace

void DarkerFade::OnCreate() {
  GameServiceLocator::Register(*this);
  _overlay.SetAlpha(0);
}

void DarkerFade::FadeToDark(bool darken) {
  if (darken) {
    // Also stops a lightening that is still waiting, so the scene stays dark if the next effect
    // asks within a second.
    KillTweens(_overlay);
    TweenAlpha(_overlay, kDarkAlpha, kDarkenTime);
  } else {
    // Doesn't cut short a darkening that has only just begun.
    TweenAlpha(_overlay, 0, kLightenTime).SetDelay(kLightenDelay);
  }
}

}  // namespace Vaskel
