/*
 * Guides the player from the home view to the dice screen and its throw button. ActivateLater
 * points at the home button, waits for the throw button, then shrinks the buttons away and shows
 * an explanation. Dismissing that starts ShowHandOnButton, which brings the buttons back and
 * points at the throw. A throw completes the step at each of these stages.
 */
#include "onboarding/unlocks/dice_lesson.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/tween/tweens.h"
#include "features/dice/feature_dice_config.h"
#include "features/dice/feature_dice_system.h"
#include "features/dice/home_button_dice.h"
#include "features/dice/screen_feature_dice.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/home/view_main_menu.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kSettleTime = 100ms;
constexpr Seconds kButtonsPopTime = 0.5s;

ScreenFeatureDice& DiceScreen() {
  return UIManager::GetScreen<ScreenFeatureDice>();
}

}  // namespace

int OnboardingStep29_1ThrowDice::AtLevelIndex() const {
  return Get<GameConfiguration>().FeatureDiceConfig->StartingLevelNumber - 1;
}

bool OnboardingStep29_1ThrowDice::CanStart() const {
  const auto& states = Get<StateMachine>();
  return states.IsStayingIn(states.Menu) && IsAtItsLevel() && !Get<FeatureDiceSystem>().IsCollectedFree();
}

Task<> OnboardingStep29_1ThrowDice::ActivateLater() {
  KeepToThisAttempt();
  Listen(GameActionsFlags::DiceThrowMade(), [this] {
    Report("04", "dice_claim");
    Complete();
  });
  // Nothing else opens the die's screen from the home view.
  const auto& home = UIManager::GetScreen<ViewMainMenu>();
  const Node& homeButton = home.LeftColumn->GetComponentInChildren<HomeButtonDice>()->OpenButton();
  co_await UntilActive(homeButton);
  PointAt(home, homeButton);

  // Lasts until the player has opened the screen, so "03" is reported only for those who get
  // there.
  co_await UntilActive(DiceScreen().ThrowButton());
  Report("03", "dice_unlock");
  // Registered only now that the screen is open; from here on, closing it without a throw
  // completes the step too.
  Listen(DiceScreen().OnHiddenCallbacks, [this] { Complete(); });
  co_await Delay(kSettleTime);
  // By its scale, since the screen itself switches it on and off.
  DiceScreen().ButtonsHolder().SetLocalScale(0);
  ShowHint(DiceScreen(), {.Text = ScriptLocalization::Life___Reward::Lucky_dice_description(),
                          .At = Following(DiceScreen().ButtonsHolder()),
                          .Type = TooltipType::InstructionsUnder,
                          .ButtonDismiss = [this] { Own(ShowHandOnButton()); },
                          .CustomButtonTitle = ScriptLocalization::Menu::lets_go()});
}

Task<> OnboardingStep29_1ThrowDice::ShowHandOnButton() {
  HideOverlay();
  TweenScale(DiceScreen().ButtonsHolder(), 1, kButtonsPopTime).SetEase(Ease::OutBack);
  // As long as the tween, so that the hand is placed on a button of full size and not on one that
  // is still growing.
  co_await Delay(kButtonsPopTime);
  PointAt(DiceScreen(), DiceScreen().ThrowButton());
}

void OnboardingStep29_1ThrowDice::GiveBack() {
  // The step can end while the scale is still 0, which would leave the screen without visible
  // buttons.
  DiceScreen().ButtonsHolder().SetLocalScale(1);
}

}  // namespace Vaskel
