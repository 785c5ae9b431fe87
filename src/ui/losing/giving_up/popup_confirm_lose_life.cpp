#include "ui/losing/giving_up/popup_confirm_lose_life.h"

#include "core/bridge/vaskel_manager.h"
#include "core/flow/level_manager.h"
#include "core/services/game_service_locator.h"
#include "ui/losing/giving_up/losses_display.h"
#include "ui/losing/giving_up/popup_level_failed.h"
#include "ui/losing/offers/continue_buttons.h"
#include "ui/losing/offers/popup_continue_offer.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void PopupConfirmLoseLife::Setup(LooseReason looseReason) {
  // An ad that ended while this popup was on its way has continued the level.
  if (!PopupContinueOffer::For(looseReason).IsOpen()) {
    TriggerHide();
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

// The level stays paused: the offer underneath still holds it.
void PopupConfirmLoseLife::OnKeepPlayingPress() {
  TriggerHide();
}

// Not while a continue's ad plays, whose end continues the level.
void PopupConfirmLoseLife::OnEndPress() {
  if (!IsOpen() || VaskelManager::RewardedPlaying()) return;
  _losses->StopFollowing();
  Get<LevelManager>().GiveUp();
  // Both give way to the failed level's popup, which holds the level's pause in their place.
  PopupContinueOffer::For(_cachedLooseReason).Dismiss();
  Dismiss();
  UIManager::ShowScreen<PopupLevelFailed>(
      [reason = _cachedLooseReason](PopupLevelFailed& popup) { popup.Setup(reason); });
}

}  // namespace Vaskel
