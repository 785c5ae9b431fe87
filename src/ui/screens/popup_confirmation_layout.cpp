/*
 * Builds the frame, the message and the button, and keeps the three labels that Setup writes to.
 */
#include "ui/kit/kit.h"
#include "ui/screens/popup_confirmation.h"

namespace Vaskel {

void PopupConfirmation::OnBuild() {
  _pauseTutorial = true;
  const kit::PopupParts frame = BuildFrame({.Size = {900, 720}});
  _title = &frame.Title;
  // The button is centred at 95 and 170 high, so it reaches 180; the text stops 30 above it.
  _content = &kit::Text(frame.Content, Fill({.Bottom = 210}), kit::Style::Body.Sized(56));

  auto& button =
      kit::PushButton(frame.Content, "TriggerHide", At(Anchor::Bottom, {0, 95}, {560, 170}), kit::Green);
  button.OnClick.Subscribe(this, &PopupConfirmation::TriggerHide);
  _buttonText = &button.Caption();
}

}  // namespace Vaskel
