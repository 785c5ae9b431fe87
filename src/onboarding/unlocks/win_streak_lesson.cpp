/*
 * Leads the player to the win streak in two stages: first to the info button on the booster offer,
 * then, once the introduction is open, to its play button. A streak that starts at either stage
 * completes the step.
 */
#include "onboarding/unlocks/win_streak_lesson.h"

#include "core/config/game_configuration.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/boosters/popup_offer_booster.h"
#include "economy/win_streak/popup_win_streak_unlock.h"
#include "economy/win_streak/win_streak_configuration.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kSettleTime = 500ms;

}  // namespace

int OnboardingStep23_1WinStreakStart::AtLevelIndex() const {
  return Get<GameConfiguration>().WinStreakConfig->UnlocksAtLevelIndex();
}

bool OnboardingStep23_1WinStreakStart::CanStart() const {
  const auto& states = Get<StateMachine>();
  // Later levels count too: with an unlock index of 22, both 22 and 40 pass, while 21 doesn't.
  return states.IsIn(states.StartingReset) && LevelIndex() >= AtLevelIndex();
}

Task<> OnboardingStep23_1WinStreakStart::ActivateLater() {
  Report("01", "streak_unlock");
  Listen(GameActionsFlags::WinStreakStarted(), [this] {
    Report("02", "streak_claim");
    Complete();
  });
  // Nothing else opens the introduction.
  const auto& offer = UIManager::GetScreen<PopupOfferBooster>();
  PointAt(offer, offer.WinStreakInfoButton());

  co_await Delay(kSettleTime);
  const auto& introduction = UIManager::GetScreen<PopupWinStreakUnlock>();
  // The hand on the offer comes first, and the second one waits here until the player has opened
  // the introduction.
  co_await UntilActive(introduction.PlayButton());
  co_await Delay(kSettleTime);
  PointAt(introduction, introduction.PlayButton());
}

}  // namespace Vaskel
