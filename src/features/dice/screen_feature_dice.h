// The screen on which the lucky die is thrown.
#pragma once

#include "ui/screens/popup_screen.h"

namespace Vaskel {

class BuyItemButton;
class DiceGameManager;

class ScreenFeatureDice : public PopupScreen {
 public:
  // Arms the screen for a throw. Without `hideAfterLaunch` a free throw goes on to the one for an ad.
  void Show(bool hideAfterLaunch);
  // Not while the die is in flight.
  void TriggerHide() override;

  bool CanExit() const { return _canExit; }
  void SetCanExit(bool canExit);
  Node& ThrowButton() const { return *_coinsBuyButton; }
  Node& ButtonsHolder() const { return *_buttonsHolder; }

 private:
  void OnBuild() override;
  void OnStart() override;
  void OnShowScreen() override;
  void OnStateUpdated();
  void PrepareLaunch();
  void OnPrepareLaunch();
  void OnLaunch();
  void OnLaunchCompleted();

  DiceGameManager* _diceGameManager = nullptr;
  Node* _buttonsHolder = nullptr;
  Node* _coinsBuyButton = nullptr;
  Node* _skipButton = nullptr;
  BuyItemButton* _adBuyButton = nullptr;
  bool _canExit = true;
  bool _cachedHideAfterFree = false;
  // What the armed throw is: the free one or the ad's.
  bool _armedFree = false;
};

}  // namespace Vaskel
