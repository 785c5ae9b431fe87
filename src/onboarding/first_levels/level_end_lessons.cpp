/*
 * Leads the player on from the league's end screen. The lesson may start once the game has ended
 * on its level, waits out the stars, then waits for the next button to become active and puts the
 * hand on it.
 */
#include "onboarding/first_levels/level_end_lessons.h"

#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/ui/button.h"
#include "leagues/screens/popup_eol_part2_league.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

// The stars are shown meanwhile.
constexpr Seconds kEndScreensTime = 3000ms;
constexpr Seconds kHandDelay = 100ms;

}  // namespace

bool OnboardingStepLevelEOPLeagues::CanStart() const {
  const auto& states = Get<StateMachine>();
  return states.IsIn(states.GameEnded) && IsAtItsLevel();
}

Task<> OnboardingStepLevelEOPLeagues::ActivateLater() {
  // Set up before the first wait, so rewards collected while the stars are still showing complete
  // the lesson too.
  Listen(GameActionsFlags::EndRewardsCollected(), [this] { Complete(); });
  co_await Delay(kEndScreensTime);
  const auto& screen = UIManager::GetScreen<PopupEOLPart2League>();
  co_await UntilActive(screen.NextButton().GetNode());
  co_await Delay(kHandDelay);
  PointAt(screen, screen.NextButton().GetNode());
}

}  // namespace Vaskel
