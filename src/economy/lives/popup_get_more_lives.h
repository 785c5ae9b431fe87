// Sells lives: all the missing ones for coins, or one for each ad.
#pragma once

#include <optional>

#include "economy/lives/next_life_text.h"
#include "ui/screens/popup_screen.h"

namespace Vaskel {

class BuyItemButton;
class LivesSystem;

class PopupGetMoreLives : public PopupScreen {
 protected:
  void OnBuild() override;
  void OnStart() override;
  void OnShowScreen() override;
  void OnClosed() override;

 private:
  void OnUpdate() override;
  void Setup();
  void OnRefillPress();
  void FitFrame();

  Node* _outerFrame = nullptr;
  Label* _livesCount = nullptr;
  std::optional<NextLifeText> _nextLifeTimer;
  BuyItemButton* _coinsBuyButton = nullptr;
  BuyItemButton* _adBuyButton = nullptr;
  LivesSystem* _livesSystem = nullptr;
};

}  // namespace Vaskel
