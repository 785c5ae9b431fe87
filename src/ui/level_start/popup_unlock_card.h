// Base of the cards that introduce something new as a level starts: its picture, its name and what it does.
#pragma once

#include <string_view>

#include "ui/screens/popup_screen.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class PopupUnlockCard : public PopupScreen {
 public:
  Image& IconImage() const { return *_iconImage; }
  Button& ClaimButton() const { return *_claimButton; }

  void TriggerHide() override;

 protected:
  void OnShowScreen() override;
  // For OnBuild, with two terms.
  void BuildCard(std::string_view title, std::string_view buttonCaption);

  Image* _iconImage = nullptr;
  Label* _name = nullptr;
  Label* _description = nullptr;
  Button* _claimButton = nullptr;
};

}  // namespace Vaskel
