/*
 * Fills the unlock card from a power-up and claims that power-up when the card starts to hide.
 */
#include "ui/level_start/popup_new_power_up.h"

#include <utility>

#include "core/services/game_actions_flags.h"
#include "economy/effects/game_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vaskel {

void PopupNewPowerUp::OnBuild() {
  BuildCard("Cards/NewPowerUp", "Rewards/Claim");
}

void PopupNewPowerUp::Setup(GameEffectSO& firstTimePowerUp) {
  // Kept as a bare pointer, so the power-up must outlive the card's showing.
  _linkedPowerUp = &firstTimePowerUp;
  _iconImage->SetSprite(firstTimePowerUp.Icon);
  _name->SetTerm(firstTimePowerUp.Name);
  _description->SetTerm("Cards/about_" + firstTimePowerUp.Id);
}

void PopupNewPowerUp::TriggerHide() {
  // The pointer is cleared before the claim, so a second call, even one from within the claim,
  // grants nothing more.
  if (GameEffectSO* powerUp = std::exchange(_linkedPowerUp, nullptr)) {
    powerUp->OnFirstTimeClaim(&_iconImage->GetNode());
    GameActionsFlags::NewPowerUpCollected().Invoke();
  }
  PopupUnlockCard::TriggerHide();
}

}  // namespace Vaskel
