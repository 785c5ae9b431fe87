// The button in the tray's closed extra slot. It uses every unit as soon as the player has one.
#pragma once

#include "economy/power_ups/game_effect_button.h"

namespace Vaskel {

class TraySlotExtraSlot;

class PowerUpButtonExtraSlot : public GameEffectButton {
 public:
  explicit PowerUpButtonExtraSlot(TraySlotExtraSlot& slot) : _trayExtraSlot(slot) {}

  void Setup(GameEffectSO& effect) override;
  void RefreshState(const SourceInt& value) override;
  // RefreshState, without using anything.
  void RefreshLook();
  // The button, without the closed slot behind it.
  Node& ButtonVisuals() const { return *_buttonVisuals; }

 private:
  void OnBuild() override;
  void FlyIn(Vec3 source);
  void AutoUse();

  TraySlotExtraSlot& _trayExtraSlot;
  Node* _buttonVisuals = nullptr;
  Node* _extraSlotVisuals = nullptr;
  Node* _bgFade = nullptr;
  Node* _bgFull = nullptr;
  // A unit that flies in is used as it lands.
  bool _isFlyingIn = false;
};

}  // namespace Vaskel
