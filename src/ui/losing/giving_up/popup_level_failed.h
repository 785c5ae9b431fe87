// The level is lost, and its life paid: try again, or go home.
#pragma once

#include "ui/losing/loose_reason.h"
#include "ui/screens/popup_screen.h"

namespace Vaskel {

class BreakingHeart;
class SOPBoostersDisplay;

class PopupLevelFailed : public PopupScreen {
 public:
  Task<> Setup(LooseReason loseReason);
  void OnRestartClick();
  void OnEndClick();

 protected:
  void OnBuild() override;

 private:
  void FitFrame();

  Node* _outerFrame = nullptr;
  SOPBoostersDisplay* _boostersDisplay = nullptr;
  BreakingHeart* _lifeAnimation = nullptr;
  Node* _infiniteLife = nullptr;
};

}  // namespace Vaskel
