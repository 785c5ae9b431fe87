// Reports a league that has ended with the player still in its tier.
#pragma once

#include "ui/screens/popup_screen.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class PopupLeagueEnded : public PopupScreen {
 public:
  void OnNextPress() { TriggerHide(); }

 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  Image* _cupIcon = nullptr;
  Label* _titleText = nullptr;
  Label* _rankText = nullptr;
  Label* _starsText = nullptr;
  Label* _tipText = nullptr;
};

}  // namespace Vaskel
