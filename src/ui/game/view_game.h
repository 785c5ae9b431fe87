// The view over a level: its title, the timer, the options button and the compass.
#pragma once

#include "ui/screens/base_menu_screen.h"

namespace Vaskel {

class AnimatedAmountText;
class TimerWidget;

class ViewGame : public BaseMenuScreen {
 public:
  // The show callback.
  void Setup();
  void OnOptionsClick();

  // Along the bottom, under the tray, 270 high.
  Node& PowerUpsSlot() const { return *_powerUpsSlot; }
  const Node& Timer() const;

 protected:
  void OnBuild() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnShowScreen() override;
  void OnBaseScreenHidden(BaseScreen& screen) override;

 private:
  void OnTimeEnding(bool activated);
  void CheckTimeEndingIndicator();

  AnimatedAmountText* _timerText = nullptr;
  TimerWidget* _timerWidget = nullptr;
  Node* _powerUpsSlot = nullptr;
};

}  // namespace Vaskel
