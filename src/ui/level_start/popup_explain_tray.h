// Explains the tray as a level starts, with a demonstration that loops while the popup is open.
#pragma once

#include "engine/tween/tween.h"
#include "ui/screens/popup_screen.h"

namespace Vaskel {

class PopupExplainTray : public PopupScreen {
 public:
  // A dark frame of 800 by 760, for the demonstration.
  Node* DemoSlot = nullptr;
  Button* NextButton = nullptr;

 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  Sequence _buttonEntrance;
};

}  // namespace Vaskel
