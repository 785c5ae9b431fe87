// The first screen after a win: the stars earned, a cheer and the time left. It moves on by itself.
#pragma once

#include "ui/screens/popup_screen.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class StarsEOPDisplayer;

class PopupEOLPart1Stars : public PopupScreen {
 protected:
  void OnBuild() override;
  void OnShowScreen() override;
  void OnClosed() override;
  void FlagCollectedAndExitScreen();

 private:
  Task<> Celebrate();
  void MoveOn();
  // The rewards open below the stars, which move up for them.
  void MakeRoomForRewards() const;

  Node* _stage = nullptr;
  StarsEOPDisplayer* _starsEOPDisplayer = nullptr;
  Label* _timeText = nullptr;
  Label* _titleText = nullptr;
  Task<> _celebration;
};

}  // namespace Vaskel
