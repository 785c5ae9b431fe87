// The slot at the tray's right end, which a power-up opens for the rest of a level.
#pragma once

#include "board/tray/tray_slot.h"

namespace pluck {
class ParticleSystem;
}

namespace Vaskel {

class GameEffectSO;
class PowerUpButtonExtraSlot;

class TraySlotExtraSlot : public TraySlot {
 public:
  TraySlotExtraSlot() { IsActivated = false; }

  // Null when the game has no such power-up.
  void Setup(GameEffectSO* config);
  GameEffectSO* LinkedConfig() const;
  // From the level that unlocks the power-up.
  bool IsAvailable() const override;
  // For a level's start. A unit that the player holds is used now.
  void RefreshState();
  void Unlock();
  // Of the button that sells the slot.
  void SwitchVisuals(bool isOn);

 private:
  void OnBuild() override;
  void OnMatchMade();

  PowerUpButtonExtraSlot* _powerUpButton = nullptr;
  ParticleSystem* _unlockBurst = nullptr;
};

}  // namespace Vaskel
