/*
 * Turns a press on a star into a rating and closes the popup with it. The widget signals the
 * number, and the popup writes it into the response that the opener receives.
 */
#include "ui/options/popup_rate_app.h"

#include "engine/ui/button.h"

namespace Vaskel {

void RateAppWidget::OnCreate() {
  int stars = 0;
  // The order of the buttons is the rating: the first gives 1, the fifth 5.
  for (Button* button : _starsButtons) {
    button->OnClick.Subscribe(this, [this, rating = ++stars] { OnSubmitted.Invoke(rating); });
  }
}

void PopupRateApp::OnCreate() {
  PopupScreen::OnCreate();
  _rateAppWidget->OnSubmitted.Subscribe(this, &PopupRateApp::OnRatingSubmitted);
}

void PopupRateApp::OnShowScreen() {
  PopupScreen::OnShowScreen();
  // After the base call, which empties Result. Both pointers share one response, so later writes
  // reach the opener.
  Result = _response = std::make_shared<RateAppResponse>();
}

void PopupRateApp::OnRatingSubmitted(int stars) {
  _response->Stars = stars;
  _response->Ignored = false;
  TriggerHide();
}

void PopupRateApp::OnMaybeLaterClick() {
  _response->Ignored = true;
  TriggerHide();
}

}  // namespace Vaskel
