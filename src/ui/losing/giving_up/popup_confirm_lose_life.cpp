#include "ui/losing/giving_up/popup_confirm_lose_life.h"

#include "ui/losing/giving_up/losses_display.h"
#include "ui/losing/giving_up/popup_level_failed.h"
#include "ui/losing/offers/continue_buttons.h"
#include "ui/losing/offers/popup_continue_offer.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void PopupConfirmLoseLife::Setup(LooseReason looseReason) {
  // An ad that ended while this popup was on its way has continued the level.
  if (!PopupContinueOffer::For(looseReason).IsOpen()) {
    HideScreenSkipUnpause();
    return;
  }
  _cachedLooseReason = looseReason;
  _losses->Setup();
  _buttons->Setup(looseReason, ContinueButtons::AdOffer::Always);
  FitFrame();
}

void PopupConfirmLoseLife::SwitchButtons(bool isActive) {
  _buttons->SwitchButtons(isActive);
}

// The level stays paused: the offer underneath is still to be answered.
void PopupConfirmLoseLife::OnKeepPlayingPress() {
  HideScreenSkipUnpause();
}

void PopupConfirmLoseLife::OnEndPress() {
  if (!IsOpen()) return;
  PopupContinueOffer::For(_cachedLooseReason).Dismiss();
  HideScreenSkipUnpause();
  UIManager::ShowScreen<PopupLevelFailed>(
      [reason = _cachedLooseReason](PopupLevelFailed& popup) { popup.Setup(reason); });
}

}  // namespace Vaskel
