// Base of the popups that stand before a level: its title, the win streak, and the way into it or back home.
#pragma once

#include "ui/screens/popup_screen.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class WinStreakWidget;

struct OfferBoosterResponse : IHideResult {
  explicit OfferBoosterResponse(bool exitToHome) : ExitToHome(exitToHome) {}

  bool ExitToHome;
};

class PopupLevelOffer : public PopupScreen {
 public:
  void OnHomePress();
  void OnWinStreakInfoPress();

  Button& PlayButton() const { return *_playButton; }
  Node& WinStreakInfoButton() const { return *_winStreakInfoButton; }

 protected:
  void OnShowScreen() override;
  // For OnBuild. Returns a band of that height above the play button.
  Node& BuildOffer(float slotHeight);

 private:
  void FitFrame();

  Node* _outerFrame = nullptr;
  float _slotHeight = 0;
  Label* _levelTitle = nullptr;
  Label* _levelTitleDailyPuzzles = nullptr;
  Node* _winStreakHolder = nullptr;
  WinStreakWidget* _winStreakWidget = nullptr;
  Node* _winStreakInfoButton = nullptr;
  Button* _playButton = nullptr;
};

// The offer without boosters.
class PopupOfferWinStreak : public PopupLevelOffer {
 protected:
  void OnBuild() override { BuildOffer(0); }
};

}  // namespace Vaskel
