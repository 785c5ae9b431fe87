// Asks before a running level is left for home or restarted.
#pragma once

#include <functional>
#include <string_view>

#include "ui/screens/popup_screen.h"

namespace pluck {
class CanvasGroup;
class Label;
}  // namespace pluck

namespace Vaskel {

class LossesDisplay;
class SOPBoostersDisplay;

class PopupConfirmEndGame : public PopupScreen {
 public:
  // The boosters for the next try take the place of the button that keeps playing.
  void Setup(std::string_view actionButtonText, std::function<void()> onAction, bool showSopBoosters);
  void SwitchButtons(bool isActive);
  void OnKeepPlayingPress();
  // The action button, whichever the action is.
  Task<> OnHomePress();

 protected:
  void OnBuild() override;

 private:
  void FitFrame();

  Node* _outerFrame = nullptr;
  LossesDisplay* _losses = nullptr;
  SOPBoostersDisplay* _boostersDisplay = nullptr;
  CanvasGroup* _buttons = nullptr;
  // Keeps playing.
  Node* _continueButton = nullptr;
  // Labels the action button, not the one above: "Home" or "Restart", as Setup is told.
  Label* _continueButtonText = nullptr;
  std::function<void()> _onContinue;
};

}  // namespace Vaskel
