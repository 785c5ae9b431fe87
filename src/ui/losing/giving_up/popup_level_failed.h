// The level is lost: try again, or go home. Either takes the life.
#pragma once

#include "ui/losing/loose_reason.h"
#include "ui/screens/popup_screen.h"

namespace Vaskel {

class BreakingHeart;

class PopupLevelFailed : public PopupScreen {
 public:
  Task<> Setup(LooseReason loseReason);
  void OnRestartClick();
  void OnEndClick();

  // 810 by 300, above the retry button. The panel makes room for it while it is active.
  Node* BoostersSlot = nullptr;

 protected:
  void OnBuild() override;

 private:
  void FitFrame();

  Node* _outerFrame = nullptr;
  BreakingHeart* _lifeAnimation = nullptr;
  Node* _infiniteLife = nullptr;
};

}  // namespace Vaskel
