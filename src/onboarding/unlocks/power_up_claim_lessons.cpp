/*
 * Points at the claim button on a new power-up's card and completes when the power-up is
 * collected. The extra slot's lesson runs the same sequence first, then adds a hint about the
 * icon.
 */
#include "onboarding/unlocks/power_up_claim_lessons.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/level_start/popup_new_power_up.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kSettleTime = 100ms;

}  // namespace

Task<> PowerUpClaimLesson::ActivateLater() {
  // Registered before the waits, so a claim made before the hand appears completes the lesson as
  // well.
  Listen(GameActionsFlags::NewPowerUpCollected(), [this] {
    Report("02", "booster_claim");
    Complete();
  });
  Report("01", "booster_unlock");
  co_await Delay(kSettleTime);
  const auto& card = UIManager::GetScreen<PopupNewPowerUp>();
  co_await UntilActive(card.ClaimButton().GetNode());
  co_await Delay(kSettleTime);
  PointAt(card, card.ClaimButton().GetNode());
}

Task<> OnboardingStep16_1ExtraSlotClaim::ActivateLater() {
  // Awaited to its end, so the hint comes only after the hand is on the claim button.
  co_await Own(PowerUpClaimLesson::ActivateLater());
  const auto& card = UIManager::GetScreen<PopupNewPowerUp>();
  // The icon bobs; its frame doesn't.
  const Node& showcase = *card.IconImage().GetNode().Parent();
  // The box leaves the card in sight, and so stands beside it.
  ShowHint(card, {.Text = ScriptLocalization::Tutorial::Additionalbox_EXTRA_SLOT(),
                  .At = Following(showcase),
                  .ShowPointer = true,
                  .TargetSize = showcase.Size()});
}

}  // namespace Vaskel
