/*
 * Builds the frame shared by the continue offers and returns an empty node for the derived popup
 * to fill. From top to bottom come that room, the coins button and, if shown, the ad button.
 * BuildOffer must run before Setup, which uses the nodes it stores.
 */
#include "economy/shop/offers/bundle_context_displayer.h"
#include "ui/kit/kit.h"
#include "ui/losing/offers/continue_buttons.h"
#include "ui/losing/offers/popup_continue_offer.h"
#include "ui/themes/themed_popup.h"

namespace Vaskel {
namespace {

constexpr float kWidth = 930;
// The ribbon and the lower rim.
constexpr float kFrameHeight = 200;
constexpr float kLift = 70;

}  // namespace

Node& PopupContinueOffer::BuildOffer(std::string_view title, float height) {
  _needsCoinsBar = true;
  _pauseTutorial = true;
  // Counts the coins button only. For a room of 400 it gives 200 + 400 + 181 = 781, and FitFrame
  // makes it 962 when the ad button shows.
  _heightWithoutAd = kFrameHeight + height + ContinueButtons::kPitch;
  const kit::PopupParts frame = BuildFrame(
      {.Title = title, .Size = {kWidth, _heightWithoutAd}, .Lift = kLift, .CloseName = "OnEndPress"},
      Closing::ByOwnHandler);
  ThemePopup(frame);
  frame.Close.OnClick.Subscribe(this, &PopupContinueOffer::OnEndPress);
  _outerFrame = &frame.Panel.GetNode();
  _buttons = &frame.Content.AddChild<ContinueButtons>("Buttons", At(Anchor::Top, {0, -height}), *this);
  _bundleContextDisplayer =
      &frame.Frame.AddChild<BundleContextDisplayerLowBar>("LowBar", Centered({0, -690}, {1030, 330}));
  return kit::Group(frame.Content, "Offer", Band(Anchor::Top, -height / 2, height));
}

void PopupContinueOffer::FitFrame() {
  _outerFrame->SetSize(
      {kWidth, _heightWithoutAd + (_buttons->ShowsAdButton() ? ContinueButtons::kPitch : 0)});
}

}  // namespace Vaskel
