// Shows the whole road of the live event: every stage with its prize, and how far the player has come.
#pragma once

#include "ui/screens/popup_screen.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class RoadCountdown;
class RoadRewardProgress;
class ScrollViewRoadVerticalInfo;

class PopupRoadDetails : public PopupScreen {
 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  ScrollViewRoadVerticalInfo* _verticalScroll = nullptr;
  Label* _titleHeader = nullptr;
  RoadCountdown* _countdown = nullptr;
  RoadRewardProgress* _sliderProgress = nullptr;
};

}  // namespace Vaskel
