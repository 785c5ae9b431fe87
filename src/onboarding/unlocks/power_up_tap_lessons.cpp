/*
 * Runs the lessons in which the player presses a new power-up's button during a level. The common
 * path is a short wait, Explain, the press, and OnBoosterPressed, which may show praise before it
 * completes the step. The undo and freeze lessons change only how Explain is reached: one has a
 * cube collected first, the other counts down in Update while the button is locked.
 */
#include "onboarding/unlocks/power_up_tap_lessons.h"

#include <utility>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "economy/power_ups/game_effect_button.h"
#include "economy/power_ups/power_ups_tablet.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/game/view_game.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

namespace Terms = ScriptTerms::Tutorial;

constexpr Seconds kPromptDelay = 500ms;
constexpr Seconds kEffectTime = 1000ms;
constexpr Seconds kPraiseTime = 2000ms;
constexpr Seconds kBeforeStrayCubeTime = 400ms;
constexpr Seconds kStrayCubeFlightTime = 1000ms;

}  // namespace

Task<> PowerUpTapLesson::ActivateLater() {
  KeepToThisAttempt();
  co_await Delay(kPromptDelay);
  Explain();
}

void PowerUpTapLesson::Explain() {
  Report("03", "booster_tuto");
  // SpokenOf is virtual, so the freeze lesson gets its timer in here without an Explain of its
  // own.
  Spotlight(GameView(), PowerUpButton().GetNode(), Translate(_instructions), SpokenOf());
  // Once, because a second press would start another OnBoosterPressed, with its own report and
  // praise.
  ListenOnce(GameActionsFlags::GameEffectButtonPressed(), [this] { Own(OnBoosterPressed()); });
}

// The tray, and the buttons that the player will tap next to this one, with their counts.
std::vector<Handle<const Node>> PowerUpTapLesson::SpokenOf() const {
  std::vector<Handle<const Node>> spokenOf = Get<PowerUpsTablet>().Buttons();
  spokenOf.emplace_back(Get<Tray>().Frame());
  return spokenOf;
}

GameEffectButton& PowerUpTapLesson::PowerUpButton() const {
  return Get<PowerUpsTablet>().GetPowerUpButton(Effect());
}

Task<> PowerUpTapLesson::OnBoosterPressed() {
  Report("04", "booster_tap");
  HideOverlay();
  // Undo has no praise and completes right at the press. The others wait 1 s for the effect and 2
  // s for the praise, so they complete 3 s after it.
  if (!_praise.empty()) {
    co_await Delay(kEffectTime);
    ShowTitle(Translate(_praise), TooltipType::Accolade);
    co_await Delay(kPraiseTime);
  }
  Complete();
}

OnboardingStep6_2TapMagnet::OnboardingStep6_2TapMagnet()
    : PowerUpTapLesson(PowerUpsIds::magnet, Terms::magnet_instructions, Terms::fantastic) {}

OnboardingStep12_2TapShuffle::OnboardingStep12_2TapShuffle()
    : PowerUpTapLesson(PowerUpsIds::shuffle, Terms::shuffle_instructions, Terms::Amazing) {}

OnboardingStep8_2TapUndo::OnboardingStep8_2TapUndo()
    : PowerUpTapLesson(PowerUpsIds::undo, Terms::undo_instructions, {}) {}

Task<> OnboardingStep8_2TapUndo::ActivateLater() {
  KeepToThisAttempt();
  // Doesn't ask which cube it was, so one that the player collects during the wait leads to
  // Explain too.
  ListenOnce(GameActionsFlags::CubeCollected(), [this] { Own(OnCubeCollected()); });
  co_await Delay(kBeforeStrayCubeTime);
  auto& board = Get<ShapeDisplayer>();
  if (const CubeList cubes = board.GetCubesList(); !cubes.empty() && cubes.front()->IsAvailable())
    board.TryCollectCube(cubes.front(), TrayCollectBehaviour::Default);
}

Task<> OnboardingStep8_2TapUndo::OnCubeCollected() {
  co_await Delay(kStrayCubeFlightTime);
  Explain();
}

OnboardingStep17_2TapFreezeTime::OnboardingStep17_2TapFreezeTime()
    : PowerUpTapLesson(PowerUpsIds::freeze, Terms::freezetime_instructions, Terms::Great) {}

Task<> OnboardingStep17_2TapFreezeTime::ActivateLater() {
  KeepToThisAttempt();
  _idleTimeRemained = IDLE_DURATION;
  // The handle also marks the countdown as running: Update does nothing while it is empty.
  _lockedButton = PowerUpButton();
  _lockedButton->SetInteractive(false);
  co_return;
}

void OnboardingStep17_2TapFreezeTime::Update(Seconds dt) {
  // Time outside play doesn't count. With steps of 0.4 s, the 1 s goes to 0.6, 0.2 and then -0.2,
  // where the explanation appears.
  if (!_lockedButton || !IsPlaying()) return;
  _idleTimeRemained -= dt;
  if (_idleTimeRemained > 0s) return;
  Explain();
  // Unlocks the button that the player is now asked to press, and empties the handle, so the next
  // Update doesn't explain again.
  GiveBack();
}

std::vector<Handle<const Node>> OnboardingStep17_2TapFreezeTime::SpokenOf() const {
  std::vector<Handle<const Node>> spokenOf = PowerUpTapLesson::SpokenOf();
  spokenOf.emplace_back(UIManager::GetScreen<ViewGame>().Timer());
  return spokenOf;
}

void OnboardingStep17_2TapFreezeTime::GiveBack() {
  // The exchange empties the handle first, so a second call finds no button and changes nothing.
  if (const Handle<GameEffectButton> button = std::exchange(_lockedButton, {})) button->SetInteractive(true);
}

}  // namespace Vaskel
