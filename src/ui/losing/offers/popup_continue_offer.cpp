#include "ui/losing/offers/popup_continue_offer.h"

#include "core/bridge/vaskel_manager.h"
#include "economy/shop/offers/bundle_context_displayer.h"
#include "ui/losing/giving_up/popup_confirm_lose_life.h"
#include "ui/losing/offers/continue_buttons.h"
#include "ui/losing/offers/popup_out_of_space.h"
#include "ui/losing/offers/popup_out_of_time.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kLowBarLingerTime = 0.5s;

}  // namespace

PopupContinueOffer& PopupContinueOffer::For(LooseReason reason) {
  if (reason == LooseReason::OutOfTime) return UIManager::GetScreen<PopupOutOfTime>();
  return UIManager::GetScreen<PopupOutOfSpace>();
}

void PopupContinueOffer::Setup() {
  ShowWhatItGives();
  _buttons->Setup(_reason, ContinueButtons::AdOffer::WhenShortOfCoins);
  _bundleContextDisplayer->DisplayDrawnOffer(ContextOfferType::LoseContinue, _buttons->CanAfford(),
                                             [this] { OnPurchased(); });
  FitFrame();
}

// This popup stays open underneath, for a player who thinks again. While a continue's ad plays, the level
// can't be given up: the ad's end continues it.
void PopupContinueOffer::OnEndPress() {
  if (!IsOpen() || VaskelManager::RewardedPlaying()) return;
  UIManager::ShowScreen<PopupConfirmLoseLife>(
      [reason = _reason](PopupConfirmLoseLife& popup) { popup.Setup(reason); });
}

Task<> PopupContinueOffer::OnPurchased() {
  co_await Delay(kLowBarLingerTime);
  _bundleContextDisplayer->GetNode().SetActive(false);
}

}  // namespace Vaskel
