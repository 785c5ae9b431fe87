/*
 * Shows the swipe indicator when the lesson starts and at each new stage, and hides it on a turn,
 * in the menu, at the end of a game and when the lesson gives back.
 */
#include "onboarding/detached/swipe_reminder_lesson.h"

#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "onboarding/onboarding_manager.h"

namespace Vaskel {
namespace {

void Remind() {
  Get<OnboardingManager>().ShowSwipeIndicator(true, true);
}

void StopReminding() {
  Get<OnboardingManager>().ShowSwipeIndicator(false, true);
}

}  // namespace

Task<> OnboardingStepSwipeReminder::ActivateLater() {
  // The stage in play is served here, as the listener hears only of later ones.
  Remind();
  Listen(GameActionsFlags::NewStageStarted(), Remind);
  Listen(GameActionsFlags::RotationMade(), StopReminding);
  auto& states = Get<StateMachine>();
  AtPrepare(states.Menu, StopReminding);
  // At index 6 or above the lesson completes; before that only the indicator goes.
  AtPrepare(states.GameEnded, [this] { LevelIndex() >= LAST_LEVEL_INDEX ? Complete() : StopReminding(); });
  co_return;
}

void OnboardingStepSwipeReminder::GiveBack() {
  StopReminding();
}

}  // namespace Vaskel
