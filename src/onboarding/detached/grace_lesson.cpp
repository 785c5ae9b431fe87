/*
 * Answers a full tray with a spotlight on the undo button. ActivateLater waits for a moment and
 * for the board to accept input, checks the tray again, and only then shows the prompt. Pressing
 * an effect button ends the lesson, and on certain levels both the prompt and the press are
 * reported as numbered events.
 */
#include "onboarding/detached/grace_lesson.h"

#include <map>

#include "board/shape/shape_input_handler.h"
#include "board/tray/tray.h"
#include "core/config/game_configuration.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/game_effects_db.h"
#include "economy/power_ups/game_effect_button.h"
#include "economy/power_ups/power_ups_tablet.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr Seconds kPromptDelay = 500ms;

// The events' numbers, by level number.
using EventNumbers = std::map<int, std::string_view>;

const GameEffectSO* UndoPowerUp() {
  return Get<GameConfiguration>().PowerUpsDB->Find(PowerUpsIds::undo);
}

}  // namespace

// The undo must exist in the database, be unlocked at this level, and have a total other than
// zero, so that there is one to use.
bool OnboardingStepGrace::CanStart() const {
  const GameEffectSO* undo = UndoPowerUp();
  return undo && LevelIndex() >= undo->UnlocksAtLevelIndex() && undo->Total() != 0;
}

Task<> OnboardingStepGrace::ActivateLater() {
  KeepToThisAttempt();
  co_await Delay(kPromptDelay);
  // A quick player may have made room already.
  const auto& input = Get<ShapeInputHandler>();
  if (!input.AllowCubeInteraction)
    co_await WaitUntil([&input]() -> bool { return input.AllowCubeInteraction; });
  // Checked after both waits, since the tray can change during either of them.
  if (!Get<Tray>().IsFull()) co_return Abandon();

  // The undo is dereferenced without a test because CanStart has already required it.
  Spotlight(GameView(), Get<PowerUpsTablet>().GetPowerUpButton(*UndoPowerUp()).GetNode(),
            ScriptLocalization::Tutorial::undo_instructions(), {Get<Tray>().Frame()});
  Listen(GameActionsFlags::GameEffectButtonPressed(), [this] { OnEffectPressed(); });
  // Keyed by level number, which is the index plus one: index 3 is level 4 and reports "04". A
  // level without an entry reports nothing.
  const EventNumbers numbers{{1, "12"}, {4, "04"}, {5, "05"}, {6, "02"}};
  if (const auto number = numbers.find(LevelIndex() + 1); number != numbers.end())
    Report(number->second, "prompt_grace");
}

void OnboardingStepGrace::OnEffectPressed() {
  const EventNumbers numbers{{3, "17"}, {4, "05"}, {5, "06"}, {6, "03"}};
  if (const auto number = numbers.find(LevelIndex() + 1); number != numbers.end())
    Report(number->second, "continue_grace");
  // Completed before the tray is checked again, so the lesson is already over when a full tray is
  // reported.
  Complete();
  // If the undo was refused, the tray is reported again, and the usual offer follows.
  if (auto& tray = Get<Tray>(); tray.IsFull()) tray.VisualCheckBarAvailability(true);
}

}  // namespace Vaskel
