// A full tray on an early level: the continue is free, and there is no way to lose.
#pragma once

#include "ui/screens/popup_screen.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class BuyItemButton;
class TrayPicture;

class PopupOutOfSpaceTutorial : public PopupScreen {
 public:
  void Setup();
  void OnEndPress();

 protected:
  void OnBuild() override;
  void OnShowScreen() override;
  void OnClosed() override;

 private:
  void OnContinuePress();
  // Past the safe levels, the continue comes out of the saved stock.
  bool UsesStock() const;
  bool IsFirstLevel() const;

  TrayPicture* _tray = nullptr;
  BuyItemButton* _coinsBuyButton = nullptr;
  Node* _handTarget = nullptr;
  Label* _freeCount = nullptr;
  // In this opening.
  bool _spent = false;
};

}  // namespace Vaskel
