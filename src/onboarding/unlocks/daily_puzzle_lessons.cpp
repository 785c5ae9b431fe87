/*
 * Runs two tutorial steps: the first points at the daily puzzle button on the home view, the
 * second at the play button of the calendar. Both register a listener before their first wait, so
 * that an event during the wait is still heard, and show the hint only once the target is active.
 * The first also hides the home view's play button, which GiveBack shows again.
 */
#include "onboarding/unlocks/daily_puzzle_lessons.h"

#include "core/config/game_configuration.h"
#include "core/flow/level_manager.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/ui/button.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/daily_puzzles/screens/screen_daily_puzzles.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/home/view_main_menu.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/base_screen.h"

namespace Vaskel {
namespace {

constexpr Seconds kSettleTime = 100ms;

// The configured level number counts from 1 and the index from 0, so a starting level of 10 gives
// 9.
int FirstLevelIndex() {
  return Get<GameConfiguration>().DailyPuzzlesConfig->StartingLevelNumber - 1;
}

ViewMainMenu& Home() {
  return UIManager::GetScreen<ViewMainMenu>();
}

}  // namespace

int OnboardingStep26_1TryDailyPuzzle::AtLevelIndex() const {
  return FirstLevelIndex();
}

bool OnboardingStep26_1TryDailyPuzzle::CanStart() const {
  const auto& states = Get<StateMachine>();
  return states.IsStayingIn(states.Menu) && IsAtItsLevel() &&
         Home().DailyButton->GetNode().IsActiveInHierarchy();
}

Task<> OnboardingStep26_1TryDailyPuzzle::ActivateLater() {
  Report("01", "dailypuzzle_unlock");
  KeepToThisAttempt();
  Listen(GameActionsFlags::GoToDailyPuzzle(), [this] { Complete(); });
  // A popup that the home view opens by itself isn't the player's answer.
  Listen(Home().OnDeactivatedCallbacks, [this] {
    if (!Get<LevelManager>().DisplayingPopupsInMenuInProgress) Complete();
  });
  co_await Delay(kSettleTime);
  const Node& button = Home().DailyButton->GetNode();
  co_await UntilActive(button);

  // Hidden only after both waits, so the button stays usable until the hint is about to appear.
  Home().PlayButton->GetNode().SetActive(false);
  ShowHint(Home(), {.Text = ScriptLocalization::Tutorial::Dailypuzzle_introeop(),
                    .At = Following(button),
                    .ShowPointer = true,
                    .TargetSize = button.Size()});
  PointAt(Home(), button);
}

void OnboardingStep26_1TryDailyPuzzle::GiveBack() {
  // Switches the button on whether or not ActivateLater got as far as hiding it.
  Home().PlayButton->GetNode().SetActive(true);
}

bool OnboardingStepDoDailyPuzzle::CanStart() const {
  return LevelIndex() >= FirstLevelIndex() &&
         UIManager::GetScreen<ScreenDailyPuzzles>().GetNode().IsActiveInHierarchy();
}

Task<> OnboardingStepDoDailyPuzzle::ActivateLater() {
  const auto& calendar = UIManager::GetScreen<ScreenDailyPuzzles>();
  Signal<BaseScreen&>& hidden = calendar.GetBaseScreen().onHide;
  // Until the play button has been pointed out, a calendar that closes means the player left, so
  // the step is abandoned instead of completed.
  Listen(hidden, [this] { Abandon(); });
  co_await Delay(kSettleTime);
  co_await UntilActive(calendar.PlayButton());

  // From here on the same signal counts as playing. The first listener has to go before the second
  // comes, or one hide would both abandon and complete the step.
  StopListening(hidden);
  Listen(hidden, [this] {
    Report("03", "daily_play");
    Complete();
  });
  Report("02", "daily_intro");
  ShowHint(calendar, {.Text = ScriptLocalization::Tutorial::Dailypuzzle_instructions(),
                      .At = Following(calendar.PlayButton()),
                      .ShowPointer = true,
                      .TargetSize = calendar.PlayButton().Size(),
                      .LeaveInSight = calendar.Contents()});
  PointAt(calendar, calendar.PlayButton());
}

}  // namespace Vaskel
