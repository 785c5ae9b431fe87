/*
 * Stacks the losses, the continue buttons and the give-up button in one popup, and wires the close
 * button to keep playing. The height depends on whether the ad button shows, so FitFrame runs
 * after the buttons' own Setup.
 */
#include "ui/kit/kit.h"
#include "ui/losing/giving_up/losses_display.h"
#include "ui/losing/giving_up/popup_confirm_lose_life.h"
#include "ui/losing/offers/continue_buttons.h"
#include "ui/themes/themed_popup.h"

namespace Vaskel {
namespace {

constexpr Vec2 kSizeWithoutAd{930, 1050};

}  // namespace

void PopupConfirmLoseLife::OnBuild() {
  _needsCoinsBar = _needsLivesBar = true;
  _canAddLives = false;
  _pauseTutorial = true;
  const kit::PopupParts frame =
      BuildFrame({.Title = "Losing/LastChance", .Size = kSizeWithoutAd, .CloseName = "OnKeepPlayingPress"},
                 Closing::ByOwnHandler);
  ThemePopup(frame);
  frame.Close.OnClick.Subscribe(this, &PopupConfirmLoseLife::OnKeepPlayingPress);
  _outerFrame = &frame.Panel.GetNode();

  constexpr float kLosses = LossesDisplay::kHeight;
  _losses = &frame.Content.AddChild<LossesDisplay>("Losses", Band(Anchor::Top, -kLosses / 2, kLosses));
  // Starts where the losses end, 500 below the top. The buttons get this popup so that they can
  // check that it is still open before coins are spent.
  _buttons = &frame.Content.AddChild<ContinueButtons>("Buttons", At(Anchor::Top, {0, -kLosses}), *this);
  kit::PushButton(frame.Content, "OnEndPress", At(Anchor::Bottom, {0, 68}, {480, 140}), kit::Red,
                  "Losing/GiveUp")
      .OnClick.Subscribe(this, &PopupConfirmLoseLife::OnEndPress);
}

void PopupConfirmLoseLife::FitFrame() {
  // 1050 with the coins button alone, 1050 + 181 = 1231 with the ad button.
  _outerFrame->SetSize(kSizeWithoutAd + Vec2(0, _buttons->ShowsAdButton() ? ContinueButtons::kPitch : 0));
}

}  // namespace Vaskel
