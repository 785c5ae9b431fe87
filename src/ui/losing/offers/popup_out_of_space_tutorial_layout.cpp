/*
 * Builds the frame, the tray picture, the button and the hand's target, and keeps the pointers
 * that Setup uses each time the popup is shown. The close button and the continue button both end
 * in OnEndPress, so closing here is the same as continuing.
 */
#include "economy/shop/buy_item_button.h"
#include "ui/kit/kit.h"
#include "ui/losing/offers/continue_buttons.h"
#include "ui/losing/offers/popup_out_of_space_tutorial.h"
#include "ui/losing/offers/tray_picture.h"
#include "ui/themes/themed_popup.h"

namespace Vaskel {

void PopupOutOfSpaceTutorial::OnBuild() {
  _pauseTutorial = true;
  const kit::PopupParts frame = BuildFrame(
      {.Title = "Losing/OutOfSpace", .Size = {930, 860}, .CloseName = "OnEndPress"}, Closing::ByOwnHandler);
  ThemePopup(frame);
  // ByOwnHandler leaves _closeButton null, so PopupScreen::OnCreate doesn't tie this button to
  // TriggerHide. The back key still presses it, and so goes through OnEndPress too.
  frame.Close.OnClick.Subscribe(this, &PopupOutOfSpaceTutorial::OnEndPress);
  _tray = &frame.Content.AddChild<TrayPicture>(
      "Tray", Band(Anchor::Top, -TrayPicture::kHeight / 2, TrayPicture::kHeight));

  _coinsBuyButton = &frame.Content.AddChild<BuyItemButton>(
      "_coinsBuyButton", At(Anchor::Bottom, {0, 88}, ContinueButtons::kButtonSize));
  kit::ButtonWidget& face = _coinsBuyButton->ActiveButton();
  kit::Badge(face, At(Anchor::TopLeft, {90, -4}, {230, 76}), kit::Gold).Count.SetTerm("Losing/Free");
  _freeCount =
      &kit::Badge(face, At(Anchor::TopRight, {-20, -8}, {84, 84}), kit::Red, "<sprite=glyphs/infinity>")
           .Count;
  // Off the middle, so that the hand doesn't cover the caption.
  _handTarget = &kit::Group(*_coinsBuyButton, "HandTarget", At(Anchor::Right, {-110, -20}));
}

}  // namespace Vaskel
