// Explains the win streak.
#pragma once

#include "ui/screens/popup_screen.h"

namespace Vaskel {

class WinStreakWidget;

class PopupWinStreakUnlock : public PopupScreen {
 public:
  void Setup();
  // Answers with an accepted YesNoResult.
  void OnStartClick();

  Node& PlayButton() const { return *_playButton; }

 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  WinStreakWidget* _winStreakWidget = nullptr;
  Node* _playButton = nullptr;
};

}  // namespace Vaskel
