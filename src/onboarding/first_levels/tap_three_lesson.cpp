/*
 * Leads the player to a first match by pointing at one cube after another. The flow brings the
 * game into play, picks the closest set and puts the hand on it. From then on the collected cubes
 * drive the lesson: a target is struck off the set, a stray cube brings a new set, and a match
 * completes the lesson.
 */
#include "onboarding/first_levels/tap_three_lesson.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "core/audio/sound_manager.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/debug_log.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr Seconds kWelcomeDelay = 500ms;
constexpr Seconds kAfterStrayTapTime = 1.5s;

}  // namespace

Task<> OnboardingStep1_1TapThree::ActivateLater() {
  // The step object outlives its runs, so a countdown from an earlier attempt may be left here.
  _delayToShowNextCube.reset();
  // It also starts afresh when the player restarts or leaves the level.
  if (!Get<StateMachine>().CurrentState()) co_await Own(GoDirectlyToGamePlay());
  co_await WaitUntil(IsPlaying);
  KeepToThisAttempt();
  co_await Delay(kWelcomeDelay);

  _targetCubes = Suggestion(PrepareClosestSet(Get<ShapeDisplayer>()));
  // OnboardingStep2_0Swipe sets this back to true.
  Get<ShapeInputHandler>().allowRotation = false;
  Listen(GameActionsFlags::MatchMade(), [this] { OnMatchMade(); });
  Listen(GameActionsFlags::CubeCollected(), [this](const CubeElement& cube) { OnCubeCollected(cube); });
  ShowTitle(ScriptLocalization::Tutorial::Welcome_tilte());
  Report("01", "prompt_1");
  ShowHandOnNextCube();
}

Task<> OnboardingStep1_1TapThree::GoDirectlyToGamePlay() {
  // Lets the activation return before the state machine moves.
  co_await NextFrame();
  auto& states = Get<StateMachine>();
  co_await states.GoToState(states.StartingReset);
}

void OnboardingStep1_1TapThree::ShowHandOnNextCube() {
  _delayToShowNextCube.reset();
  // The point is asked for anew, so the hand goes on to the next target once a cube is removed
  // from the set.
  PointAtBoard([this] { return _targetCubes.PointToTap(); });
}

void OnboardingStep1_1TapThree::OnCubeCollected(const CubeElement& cube) {
  const SuggestedCubes& targets = _targetCubes.Cubes();
  if (targets.empty()) return DebugLog::MagentaText("probably collected too soon");
  // The size is read before the cube is removed: 3 targets left means this is the first item, 1
  // means the third.
  if (targets.size() == 3) Report("02", "item_1");
  if (targets.size() == 2) Report("03", "item_2");
  if (targets.size() == 1) Report("04", "item_3");

  // A cube taken out of turn counts as stray here, even if it belongs to the set. The hand then
  // stays away for 1.5 seconds.
  if (targets.front() != &cube) {
    HideOverlay();
    _delayToShowNextCube = kAfterStrayTapTime;
  }
  // A cube from outside the set changes the tray, so the closest set is worked out again. One from
  // the set just leaves the others as targets.
  if (std::ranges::count(targets, &cube, &Handle<CubeElement>::Get) == 0) {
    _targetCubes = Suggestion(PrepareClosestSet(Get<ShapeDisplayer>()));
  } else {
    _targetCubes.Remove(cube);
  }
}

void OnboardingStep1_1TapThree::Update(Seconds dt) {
  if (!_delayToShowNextCube) return;
  *_delayToShowNextCube -= dt;
  // Showing the hand also resets the delay, which ends the countdown.
  if (*_delayToShowNextCube <= 0s) ShowHandOnNextCube();
}

void OnboardingStep1_1TapThree::OnMatchMade() {
  PlaySound(&SoundCatalogue::GameplayTutorialWin);
  Complete();
}

}  // namespace Vaskel
