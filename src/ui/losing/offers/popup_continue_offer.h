// Base of the popups that sell a continue when a level is about to be lost.
#pragma once

#include <string_view>

#include "ui/losing/loose_reason.h"
#include "ui/screens/popup_screen.h"

namespace Vaskel {

class BundleContextDisplayerLowBar;
class ContinueButtons;

// A plain close would leave a level that can't go on, so the close button asks about giving up.
class PopupContinueOffer : public PopupScreen {
 public:
  static PopupContinueOffer& For(LooseReason reason);

  void Setup();
  void OnEndPress();
  // The low bar's bundle was bought.
  Task<> OnPurchased();

 protected:
  explicit PopupContinueOffer(LooseReason reason) : _reason(reason) {}

  // For OnBuild. Returns the room above the buttons, which is `height` high.
  Node& BuildOffer(std::string_view title, float height);
  // Fills that room at each opening.
  virtual void ShowWhatItGives() = 0;

 private:
  void FitFrame();

  LooseReason _reason;
  ContinueButtons* _buttons = nullptr;
  BundleContextDisplayerLowBar* _bundleContextDisplayer = nullptr;
  Node* _outerFrame = nullptr;
  float _heightWithoutAd = 0;
};

}  // namespace Vaskel
