/*
 * Asks the player to clear the board, and reports the first few matches on the way. The variants
 * build on one flow, which listens for matches, collected cubes and an empty tray, and then shows
 * a title. Meanwhile Update looks for a set of cubes to point at whenever the hand has nothing to
 * tap.
 */
#include "onboarding/first_levels/match_all_lessons.h"

#include <utility>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "onboarding/detached/glow_lesson.h"
#include "onboarding/onboarding_manager.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr Seconds kPromptDelay = 100ms;
constexpr Seconds kCelebrationTime = 1000ms;
constexpr Seconds kStagePromptTime = 4000ms;
constexpr Seconds kLevelPromptTime = 3000ms;

}  // namespace

void MatchCountingStep::ReportMatches(std::vector<std::string_view> numbers) {
  Listen(GameActionsFlags::MatchMade(), [numbers = std::move(numbers), made = std::size_t{0}]() mutable {
    // With the numbers 06, 07 and 8, the first match is reported as 06 with match_1 and the third
    // as 8 with match_3. A fourth one reports nothing.
    if (++made <= numbers.size()) Report(numbers[made - 1], "match_" + std::to_string(made));
  });
}

Task<> OnboardingStep1_2MatchAll::ActivateLater() {
  KeepToThisAttempt();
  _suggestion.Clear();
  _sought.Clear();
  Listen(Get<StateMachine>().OnTrayEmpty, [this](int cubesLeft) {
    // The tray also empties in the middle of a stage, so it counts as cleared only with no cubes
    // left.
    if (cubesLeft == 0) Own(OnStageCleared());
  });
  ReportMatches(MatchNumbers());
  Listen(GameActionsFlags::CubeCollected(), [this] { DropSuggestion(); });
  co_await Delay(kPromptDelay);
  ShowTitle(ScriptLocalization::Tutorial::matchallobjects());
  TrackOnActivate();
}

void OnboardingStep1_2MatchAll::Update(Seconds /*dt*/) {
  const auto& board = Get<ShapeDisplayer>();
  if (!IsPlaying() || board.CubesLeft() <= kKeepSuggestingUntilCubesLeft || _suggestion.PointToTap()) return;
  // The player may have turned the set out of sight.
  if (!_suggestion.Empty()) DropSuggestion();
  // New sets are sought only while the glow is active, so a dropped suggestion leaves the hand
  // away until then.
  if (!Get<OnboardingManager>().GetStep<OnboardingStepGlow>()->GlowActive()) return;

  // The set depends on the grid and the tray, both of which a collect changes, and its point on the view.
  if (_sought.IsUpToDate()) return;
  // Kept even when none of it can be tapped, so that later updates needn't search again until it
  // is out of date.
  _sought = Suggestion(PrepareClosestSet(board));
  if (!_sought.PointToTap()) return;
  _suggestion = std::exchange(_sought, {});
  PointAtBoard([this] { return _suggestion.PointToTap(); });
}

void OnboardingStep1_2MatchAll::DropSuggestion() {
  _suggestion.Clear();
  _sought.Clear();
  HideHand();
}

Task<> OnboardingStep1_2MatchAll::OnStageCleared() {
  // Otherwise another such signal during the celebration would start this flow a second time.
  StopListening(Get<StateMachine>().OnTrayEmpty);
  if (ShowCelebration()) {
    HideOverlay();
    ShowTitle(ScriptLocalization::Tutorial::Congratulations(), TooltipType::AccoladeCelebration);
    co_await Delay(kCelebrationTime);
  }
  Complete();
}

Task<> OnboardingStep1a_1MatchAllAndSwipe::ActivateLater() {
  // The title is up and the matches are counted by the time this returns.
  co_await Own(OnboardingStep1_2MatchAll::ActivateLater());
  Listen(GameActionsFlags::CubeCollected(), [this] { HideOverlay(); });
  ListenOnce(GameActionsFlags::RotationMade(), [this] { GiveBack(); });
  Get<OnboardingManager>().ShowSwipeIndicator(true, false);
}

void OnboardingStep1a_1MatchAllAndSwipe::GiveBack() {
  Get<OnboardingManager>().ShowSwipeIndicator(false, false);
}

bool OnboardingStep1b_1MatchAllAndSwipe::CanStart() const {
  return IsPlaying() && Get<PlayerData>().LevelStageData.Value() != 0;
}

Task<> OnboardingStep2_2MatchAll::ActivateLater() {
  co_await Own(OnboardingStep1_2MatchAll::ActivateLater());
  co_await Delay(kStagePromptTime);
  HideOverlay();
  // The hand went with the overlay. If the suggestion stayed, Update would take it for still shown
  // and not bring the hand back.
  DropSuggestion();
}

Task<> OnboardingStep3_3MatchAll::ActivateLater() {
  // KeepToThisAttempt listens for the same event and would abandon the lesson there without
  // marking it done, so this is registered first.
  AtPrepare(Get<StateMachine>().GameEnded, [this] { Complete(); });
  KeepToThisAttempt();
  ReportMatches({"02", "03", "04", "15"});
  co_await Delay(kPromptDelay);
  ShowTitle(ScriptLocalization::Tutorial::matchallobjects());
  co_await Delay(kLevelPromptTime);
  HideOverlay();
}

}  // namespace Vaskel
