/*
 * Shows the player how to turn the shape, from the second stage of the first level on. The flow
 * allows rotation, then shows the title, the swipe indicator and a swiping hand, which the shape
 * follows with a nudge. The first rotation takes the hand away, and lifting the finger brings the
 * praise and completes the lesson.
 */
#include "onboarding/first_levels/swipe_lesson.h"

#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "core/audio/sound_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "onboarding/onboarding_manager.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr Seconds kPromptDelay = 300ms;
constexpr Seconds kPraiseTime = 100ms;
// The angle is given in radians and comes to about -5.7 degrees.
constexpr float kNudgeDegrees = glm::degrees(-0.1f);
constexpr Seconds kNudgeTime = 0.5s;

Signal<>& HandSwipeStart() {
  return Get<TooltipManager>().HandIndicator().OnSwipeStart;
}

}  // namespace

bool OnboardingStep2_0Swipe::CanStart() const {
  return IsPlaying() && Get<PlayerData>().LevelStageData.Value() != 0;
}

Task<> OnboardingStep2_0Swipe::ActivateLater() {
  KeepToThisAttempt();
  co_await Delay(kPromptDelay);
  Get<ShapeInputHandler>().allowRotation = true;
  Get<OnboardingManager>().ShowSwipeIndicator(true, false);
  ShowTitle(ScriptLocalization::Tutorial::swipe_instructions());
  ShowSwipeHand();
  Listen(HandSwipeStart(), [this] { OnAnimationSwipeStart(); });
  ListenOnce(GameActionsFlags::RotationMade(), [this] { OnRotationMade(); });
  // A player who goes on collecting instead of turning the shape isn't held up: the lesson counts
  // as done.
  Listen(GameActionsFlags::CubeCollected(), [this] { Complete(); });
  Report("02", "prompt_1");
}

// The shape follows the hand a little way, and swings back.
void OnboardingStep2_0Swipe::OnAnimationSwipeStart() {
  Node& board = Get<ShapeDisplayer>().GetNode();
  // A nudge still under way is wound back first. The new one starts from the board's present
  // rotation, so the leftovers would add up otherwise.
  _nudge.RewindAndKill();
  // Two loops make half a second out and half a second back.
  _nudge = TweenLocalRotate(board, board.LocalRotation() * AngleAxis(kNudgeDegrees, kUp), kNudgeTime)
               .SetLoops(2, LoopType::Yoyo);
}

void OnboardingStep2_0Swipe::OnRotationMade() {
  StopListening(HandSwipeStart());
  HideHand();
  Get<OnboardingManager>().ShowSwipeIndicator(false, false);
  // The finger is still down when the rotation is reported, so the praise waits until the swipe is
  // over.
  ListenOnce(Input::Current().OnFingerUp, [this] { Own(OnFingerUp()); });
}

Task<> OnboardingStep2_0Swipe::OnFingerUp() {
  PlaySound(&SoundCatalogue::GameplayTutorialWin);
  ShowTitle(ScriptLocalization::Tutorial::welldone(), TooltipType::Accolade);
  Report("03", "continue_1");
  co_await Delay(kPraiseTime);
  Complete();
}

void OnboardingStep2_0Swipe::GiveBack() {
  Get<OnboardingManager>().ShowSwipeIndicator(false, false);
}

}  // namespace Vaskel
