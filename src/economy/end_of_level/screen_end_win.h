// A full-screen way out of a won level. No flow opens it, but the lessons ask it for its buttons.
#pragma once

#include "ui/screens/base_menu_screen.h"

namespace Vaskel {

class ScreenEndWin : public BaseMenuScreen {
 public:
  Button& NextButton() const { return *_buttonNext; }
  Button& DailyPuzzle() const { return *_buttonDailyChallenge; }
  Button& AdX2Button() const { return *_buttonX2; }

  bool HasChapterRewards() const;
  bool HasRoadRewards() const;

 protected:
  void OnBuild() override;

 private:
  Button* _buttonX2 = nullptr;
  Button* _buttonNext = nullptr;
  Button* _buttonDailyChallenge = nullptr;
};

}  // namespace Vaskel
