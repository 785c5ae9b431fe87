// A booster's tile before a level. A press chooses it for the start, or takes it back.
#pragma once

#include "economy/power_ups/game_effect_button.h"

namespace Vaskel {

class BoosterButton : public GameEffectButton {
 public:
  void RefreshState(const SourceInt& value) override;
  void OnClick() override { Choose(); }
  void SelectBooster();
  void SetInteractable(bool isOn) { SetInteractive(isOn); }

 protected:
  void OnBuild() override;

 private:
  Task<> Choose();

  Node* _buttonSelected = nullptr;
  Node* _selectedLight = nullptr;
};

}  // namespace Vaskel
