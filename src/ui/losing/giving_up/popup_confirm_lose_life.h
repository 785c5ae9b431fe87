// The last chance after an offer was refused: it shows what would be lost, and offers the continue again.
#pragma once

#include "ui/losing/loose_reason.h"
#include "ui/screens/popup_screen.h"

namespace Vaskel {

class ContinueButtons;
class LossesDisplay;

class PopupConfirmLoseLife : public PopupScreen {
 public:
  void Setup(LooseReason looseReason);
  void SwitchButtons(bool isActive);
  void OnKeepPlayingPress();
  void OnEndPress();

 protected:
  void OnBuild() override;

 private:
  void FitFrame();

  Node* _outerFrame = nullptr;
  LossesDisplay* _losses = nullptr;
  ContinueButtons* _buttons = nullptr;
  LooseReason _cachedLooseReason = LooseReason::OutOfSpace;
};

}  // namespace Vaskel
