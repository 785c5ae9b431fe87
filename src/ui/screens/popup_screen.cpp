/*
 * Gives popups their frame, their ways to close, their sounds and a short guard against closing
 * too soon. BuildFrame records the closing buttons, and OnCreate then subscribes them, so the
 * frame has to be built first. OnShowScreen starts listening for the end of the game and notes the
 * time, which PreventClose measures from; OnClosed stops the listening.
 */
#include "ui/screens/popup_screen.h"

#include "core/audio/sound_manager.h"
#include "core/state/state_machine.h"
#include "core/tools/debug_log.h"
#include "ui/kit/popup_frame.h"
#include "ui/stack/transitions.h"

namespace Vaskel {

kit::PopupParts PopupScreen::BuildFrame(kit::PopupLook look, Closing closing) {
  const bool hasPlainButton = closing == Closing::ByButton || closing == Closing::ByButtonOrBackground;
  if (hasPlainButton) look.CloseName = "_closeButton";
  if (closing == Closing::ByButtonOrBackground) look.BackgroundName = "_closeBackground";
  if (closing == Closing::ByContent) look.CloseName.clear();

  const kit::PopupParts parts = kit::PopupFrame(*this, look);
  if (auto* transition = GetNode().GetComponent<VaskelPopupScreen>()) transition->SetFrameHolder(parts.Frame);
  if (hasPlainButton) _closeButton = &parts.Close;
  if (closing == Closing::ByButtonOrBackground) _closeBackground = &parts.Background;
  // ByOwnHandler gets the back key here although _closeButton stays null, so the popup's own
  // subscriber answers both the press and the key.
  if (closing != Closing::ByContent) SetBackButton(parts.Close);
  _frame = {parts.Panel.GetNode(), parts.Ribbon.GetNode(), parts.Close.GetNode()};
  return parts;
}

void PopupScreen::OnCreate() {
  BaseMenuScreen::OnCreate();
  for (Button* button : {_closeButton, _closeBackground}) {
    if (!button) continue;
    button->OnClick.Subscribe(this, &PopupScreen::TriggerHide);
    // Only a fallback: a back button that was chosen earlier, as in BuildFrame, stays.
    if (!GetBaseScreen().cancelSelection) SetBackButton(*button);
  }
}

void PopupScreen::OnShowScreen() {
  BaseMenuScreen::OnShowScreen();
  // Its set-up may have found nothing to show.
  if (!IsOpen()) return;

  // Must stay below the check: on a popup that closed during the base call, OnClosed has already
  // unsubscribed, and a subscription made now would remain.
  PlaySound(&SoundCatalogue::UIPopupOpen);
  _stateMachine->GameEnded.SubscribePrepare(this, &PopupScreen::OnGameEndedPrepare);
  _popupShowTime = Time::Now();
}

void PopupScreen::TriggerHide() {
  // A dismissal passes the guard, since another screen is taking this one's place.
  if (!PreventClose() || IsBeingDismissed()) BaseMenuScreen::TriggerHide();
}

void PopupScreen::OnClosed() {
  if (!IsBeingDismissed()) PlaySound(&SoundCatalogue::UIPopupClose);
  _stateMachine->GameEnded.Unsubscribe(this, &PopupScreen::OnGameEndedPrepare);
}

// A clock that was set back doesn't keep the popup open.
bool PopupScreen::PreventClose() const {
  const Seconds shown = Time::Now() - _popupShowTime;
  // With a guard of 0.5 s, a popup shown for 0.2 s refuses to close and one shown for 0.5 s
  // closes; a reading of -3 s lets it close too.
  return shown >= 0s && shown < _preventCloseSeconds;
}

void PopupScreen::OnGameEndedPrepare() {
  DebugLog::MagentaText("hide");
  TriggerHide();
}

}  // namespace Vaskel
