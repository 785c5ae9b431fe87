/*
 * Lights a suggested set of cubes when a countdown runs out. Update counts down during play and
 * then takes the set from PrepareClosestSet. The events wired up in ActivateLater put the glow out
 * and restart the countdown, except that collecting a cube of the lit set leaves the others lit.
 */
#include "onboarding/detached/glow_lesson.h"

#include <algorithm>
#include <utility>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "onboarding/first_levels/tap_three_lesson.h"
#include "onboarding/onboarding_manager.h"

namespace Vaskel {
namespace {

// The first level without a hand begins with a set already lit.
constexpr int kEagerLevelIndex = 1;
constexpr Seconds kEagerIdleTime = 0.1s;

}  // namespace

bool OnboardingStepGlow::CanStart() const {
  return IsPlaying() && Get<OnboardingManager>().GetStep<OnboardingStep1_1TapThree>()->Done();
}

Task<> OnboardingStepGlow::ActivateLater() {
  // Called directly for the level in play; the StartingReset hook does the same for later ones.
  OnLevelStart();
  auto& states = Get<StateMachine>();
  AtBegin(states.StartingReset, [this] { OnLevelStart(); });
  AtPrepare(states.GameEnded, [this] {
    if (LevelIndex() == LAST_LEVEL_INDEX) Complete();
  });
  Listen(GameActionsFlags::MatchMade(), [this] { HideGlow(); });
  Listen(GameActionsFlags::GameEffectButtonPressed(), [this] { HideGlow(); });
  Listen(GameActionsFlags::CubeCollected(), [this](const CubeElement& cube) { OnCubeCollected(cube); });
  co_return;
}

void OnboardingStepGlow::OnLevelStart() {
  HideGlow();
  // Must follow HideGlow, which sets the countdown to IDLE_DURATION: here 0.1 s replaces those 2
  // s.
  if (LevelIndex() == kEagerLevelIndex) _idleTimeRemained = kEagerIdleTime;
}

void OnboardingStepGlow::Update(Seconds dt) {
  const auto& board = Get<ShapeDisplayer>();
  // An empty set, lit between two stages, would leave the next stage without a glow.
  if (_glowActive || !IsPlaying() || board.CubesLeft() == 0) return;
  _idleTimeRemained -= dt;
  if (_idleTimeRemained > 0s) return;

  _glowingCubes = PrepareClosestSet(board);
  for (const Handle<CubeElement>& cube : _glowingCubes) {
    // An unavailable cube stays unlit but remains in the set, so collecting it later doesn't count
    // as leaving the suggestion.
    if (cube->IsAvailable()) cube->SwitchHighlight(true);
  }
  _glowActive = true;
}

void OnboardingStepGlow::OnCubeCollected(const CubeElement& cube) {
  _idleTimeRemained = IDLE_DURATION;
  // With nothing lit the count is 0 as well, and HideGlow merely restarts the countdown.
  if (std::ranges::count(_glowingCubes, &cube, &Handle<CubeElement>::Get) == 0) HideGlow();
}

void OnboardingStepGlow::HideGlow() {
  // The member is emptied before the loop runs. A handle may have lost its cube by now, hence the
  // test.
  for (const Handle<CubeElement>& cube : std::exchange(_glowingCubes, {})) {
    if (cube) cube->SwitchHighlight(false);
  }
  _idleTimeRemained = IDLE_DURATION;
  _glowActive = false;
}

}  // namespace Vaskel
