/*
 * Fades three frost images and the timer's colour together, towards ice or back. OnCreate
 * registers the service and clears the frost at once, without a fade.
 */
#include "ui/game/freeze_border.h"

#include "core/services/game_service_locator.h"
#include "engine/ui/image.h"
#include "ui/game/timer_tint.h"

namespace Vaskel {
namespace {

constexpr Seconds kFadeTime = 0.25s;
constexpr float kFrostAlpha = 0.5f;
constexpr float kMaskAlpha = 0.03f;
constexpr Color kIcyText{0.66f, 0.97f, 1, 1};

}  // namespace

void FreezeBorder::OnCreate() {
  GameServiceLocator::Register(*this);
  ResetVisuals();
}

void FreezeBorder::FadeToIceIfShown(bool ice) {
  // OnCreate does the registering, so a call before it does nothing.
  if (Has<FreezeBorder>()) Get<FreezeBorder>().FadeToIce(ice);
}

void FreezeBorder::FadeToIce(bool ice) {
  // The timer's frost becomes fully opaque, while the other two stop at 0.5 and 0.03.
  TweenAlpha(_parts.FrostFadeTimerSprite, ice ? 1 : 0, kFadeTime);
  TweenAlpha(_parts.FrostFadeSprite, ice ? kFrostAlpha : 0, kFadeTime);
  TweenAlpha(_parts.FrostFadeMask, ice ? kMaskAlpha : 0, kFadeTime);
  TweenColor(_parts.LevelTimerText, ice ? kIcyText : kWhite, kFadeTime);
}

void FreezeBorder::ResetVisuals() {
  for (Image* frost : {&_parts.FrostFadeSprite, &_parts.FrostFadeMask, &_parts.FrostFadeTimerSprite}) {
    frost->SetAlpha(0);
  }
  _parts.LevelTimerText.SetColor(kWhite);
}

}  // namespace Vaskel
