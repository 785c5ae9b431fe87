// Asks the player for one to five stars.
#pragma once

#include <memory>
#include <vector>

#include "ui/screens/popup_screen.h"

namespace Vaskel {

struct RateAppResponse : IHideResult {
  // The player chose "maybe later".
  bool Ignored = false;
  // 0 when the popup was closed without a rating.
  int Stars = 0;
};

class RateAppWidget : public Component {
 public:
  Signal<int> OnSubmitted;

 protected:
  void OnBuild() override;
  void OnCreate() override;

 private:
  std::vector<Button*> _starsButtons;
};

class PopupRateApp : public PopupScreen {
 public:
  void OnRatingSubmitted(int stars);
  void OnMaybeLaterClick();

 protected:
  void OnBuild() override;
  void OnCreate() override;
  void OnShowScreen() override;

 private:
  RateAppWidget* _rateAppWidget = nullptr;
  std::shared_ptr<RateAppResponse> _response;
};

}  // namespace Vaskel
