/*
 * Completes the lesson once the tray popup has appeared and been closed; it only watches the popup
 * and doesn't open it.
 */
#include "onboarding/first_levels/explain_tray_lesson.h"

#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/ui/button.h"
#include "ui/level_start/popup_explain_tray.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kOpeningTime = 100ms;
constexpr Seconds kReadingTime = 1000ms;

}  // namespace

bool OnboardingStep5_1ExplainTray::CanStart() const {
  const auto& states = Get<StateMachine>();
  return states.IsIn(states.StartingReset) && IsAtItsLevel();
}

Task<> OnboardingStep5_1ExplainTray::ActivateLater() {
  co_await Delay(kOpeningTime);
  const auto& popup = UIManager::GetScreen<PopupExplainTray>();
  // The popup must be seen open first, or the wait for its closing could end at once.
  co_await UntilActive(popup.NextButton->GetNode());
  // Even if the popup closes sooner, the lesson lasts this long after the button appears.
  co_await Delay(kReadingTime);
  co_await WaitWhile([&popup] { return popup.GetNode().IsActiveInHierarchy(); });
  Complete();
}

}  // namespace Vaskel
