/*
 * Builds the row of stars and the popup around it. The order in which the stars are added to
 * _starsButtons matters twice: it sets which ones go out during a press, and
 * RateAppWidget::OnCreate numbers the ratings by it.
 */
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"
#include "ui/options/popup_rate_app.h"

namespace Vaskel {
namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 136;

}  // namespace

// While a finger is on a star, those after it go out.
void RateAppWidget::OnBuild() {
  LayoutGroup& row = kit::Row(*this, Fill(), 10);
  for (int i = 0; i < kStars; ++i) {
    kit::SquashButton& button = kit::BareButton(row, "_starsButtons", kit::Sized(kStarSize, kStarSize));
    Image& star = kit::Picture(button, Fill(), "icons/star");
    // The list holds only the stars before this one, so the third listens to the first and second.
    // A press on the second thus empties the third, fourth and fifth, and its release fills them
    // again.
    for (Button* earlier : _starsButtons) {
      earlier->OnPressedChanged.Subscribe(
          &star, [&star](bool pressed) { star.SetSprite(pressed ? "icons/star_empty" : "icons/star"); });
    }
    // Added after the loop, so that a star doesn't listen to itself and stays lit under the
    // finger.
    _starsButtons.push_back(&button);
  }
}

void PopupRateApp::OnBuild() {
  _pauseTutorial = true;
  const kit::PopupParts frame =
      BuildFrame({.Title = ScriptTerms::Rate_us::RateUs_Title, .Size = {920, 1130}});
  Node& content = frame.Content;

  kit::Rays(content, At(Anchor::Top, {0, -150}, {420, 420}));
  kit::Pulse(kit::Picture(content, At(Anchor::Top, {0, -150}, {250, 250}), "brand/icon").GetNode());
  kit::Term(content, Band(Anchor::Top, -400, 170), kit::Style::Body, "Options/RateQuestion");

  Image& well = kit::Well(content, Band(Anchor::Bottom, 300, 200));
  // PopupRateApp::OnCreate subscribes to this widget, so it has to exist by then.
  _rateAppWidget = &well.GetNode().AddChild<RateAppWidget>("Stars", Fill());
  kit::PushButton(content, "OnMaybeLaterClick", At(Anchor::Bottom, {0, 80}, {520, 140}), kit::Purple,
                  "Options/RateLater")
      .OnClick.Subscribe(this, &PopupRateApp::OnMaybeLaterClick);
}

}  // namespace Vaskel
