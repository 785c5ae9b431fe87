/*
 * Leads the player through choosing a booster in the offer and then pressing play. ActivateLater
 * locks the play button, waits for the booster's button to appear and puts the spotlight on it.
 * Choosing the booster runs NewBoosterActivated, which swaps the locks and points at the play
 * button. The lesson completes when active play begins or when the offer is hidden, and GiveBack
 * undoes the locks. Both lessons share this flow.
 */
#include "onboarding/unlocks/booster_lessons.h"

#include <utility>

#include "core/config/game_configuration.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/boosters/booster_button.h"
#include "economy/boosters/popup_offer_booster.h"
#include "economy/boosters/sop_boosters_display.h"
#include "engine/ui/button.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kSettleTime = 50ms;

PopupOfferBooster& Offer() {
  return UIManager::GetScreen<PopupOfferBooster>();
}

}  // namespace

bool OnboardingStep19_1LightningBoosterClaim::CanStart() const {
  const auto& states = Get<StateMachine>();
  return states.IsStayingIn(states.StartingReset) && IsAtItsLevel() &&
         Get<GameConfiguration>().FullModeStartUpBoosters();
}

Task<> OnboardingStep19_1LightningBoosterClaim::ActivateLater() {
  _isChosen = false;
  Offer().PlayButton().SetInteractable(false);
  AtBegin(Get<StateMachine>().ActivePlay, [this] { Complete(); });
  KeepToThisAttempt();
  // Listens before the first wait, so a booster tapped early still counts; `_isChosen` then keeps
  // the spotlight from appearing afterwards.
  ListenOnce(GameActionsFlags::GameEffectButtonPressed(), [this] { NewBoosterActivated(); });
  Report("01", "booster_unlock");

  co_await Delay(kSettleTime);
  // The offer may have no such button yet, or an inactive one, so both are checked, and the button
  // is looked up afresh on each try.
  co_await WaitUntil([this] {
    const BoosterButton* button = GetForBoosterButton();
    return button && button->IsActiveAndEnabled();
  });
  Listen(Offer().OnHiddenCallbacks, [this] { Complete(); });
  co_await Delay(kSettleTime);
  if (!_isChosen) Spotlight(Offer(), GetForBoosterButton()->GetNode(), GetInstructions());
}

BoosterButton* OnboardingStep19_1LightningBoosterClaim::GetForBoosterButton() const {
  return Offer().SopBoostersDisplay().GetButton(Effect());
}

void OnboardingStep19_1LightningBoosterClaim::NewBoosterActivated() {
  _isChosen = true;
  Report("02", "booster_tap");
  // Comes before PointAt, which would otherwise have its pointer hidden again.
  HideOverlay();
  _lockedButton = GetForBoosterButton();
  if (_lockedButton) _lockedButton->SetInteractable(false);
  Offer().PlayButton().SetInteractable(true);
  PointAt(Offer(), Offer().PlayButton().GetNode());
}

// Unlocks the play button even if no booster was chosen, since ActivateLater locks it at the
// start. The exchange empties the handle, so a second call leaves the booster's button alone.
void OnboardingStep19_1LightningBoosterClaim::GiveBack() {
  Offer().PlayButton().SetInteractable(true);
  if (const Handle<BoosterButton> button = std::exchange(_lockedButton, {})) button->SetInteractable(true);
}

const std::string& OnboardingStep19_1LightningBoosterClaim::GetInstructions() const {
  return ScriptLocalization::Tutorial::SOP_lightning_bolt_instructions();
}

// Called from ActivateLater through the virtual method; besides this text, the extra time lesson
// changes only its key and booster id.
const std::string& OnboardingStep22_1ExtraTimeClaim::GetInstructions() const {
  return ScriptLocalization::Tutorial::SOP_extraTime_instructions();
}

}  // namespace Vaskel
