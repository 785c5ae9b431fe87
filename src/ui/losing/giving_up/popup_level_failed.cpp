#include "ui/losing/giving_up/popup_level_failed.h"

#include "core/flow/game_mode_layer.h"
#include "core/flow/level_manager.h"
#include "core/services/game_service_locator.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "economy/boosters/sop_boosters_display.h"
#include "economy/lives/lives_system.h"
#include "ui/losing/giving_up/breaking_heart.h"

namespace Vaskel {
namespace {

constexpr Seconds kBeforeBreakTime = 0.2s;

}  // namespace

Task<> PopupLevelFailed::Setup(LooseReason loseReason) {
  GameModeLayer::Get().TrackLevelLostReason(loseReason == LooseReason::OutOfTime ? "Time" : "Full");
  const bool hasBoosters = Get<BoostersAndWinStreakSystem>().HasBoostersUnlocked();
  _boostersDisplay->GetNode().SetActive(hasBoosters);
  if (hasBoosters) _boostersDisplay->Setup();
  FitFrame();

  // The level was given up as this popup was asked for; the heart breaks only for a life that it took.
  const bool tookLife = Get<LevelManager>().GiveUp();
  const bool isInfinite = !tookLife && Get<LivesSystem>().HasInfiniteLives();
  _lifeAnimation->GetNode().SetActive(!isInfinite);
  _infiniteLife->SetActive(isInfinite);
  _lifeAnimation->Mend(tookLife);
  if (!tookLife) co_return;
  co_await Delay(kBeforeBreakTime);
  if (IsOpen()) _lifeAnimation->Break();
}

// The restart is asked for first, so that the close doesn't resume the lost level, which would be lost again.
void PopupLevelFailed::OnRestartClick() {
  Get<LevelManager>().DropGameTryReset();
  TriggerHide();
}

void PopupLevelFailed::OnEndClick() {
  Get<LevelManager>().DropGameGoHome();
}

}  // namespace Vaskel
