// The card of a power-up that the player meets for the first time. Closing it grants the first uses.
#pragma once

#include "ui/level_start/popup_unlock_card.h"

namespace Vaskel {

class GameEffectSO;

class PopupNewPowerUp : public PopupUnlockCard {
 public:
  void Setup(GameEffectSO& firstTimePowerUp);
  void TriggerHide() override;

 protected:
  void OnBuild() override;

 private:
  // Until it has been claimed.
  GameEffectSO* _linkedPowerUp = nullptr;
};

}  // namespace Vaskel
