/*
 * Puts a row of boosters into the slot above the play button, renews it at each showing, and lets
 * it forget its buttons once hiding has been triggered.
 */
#include "economy/boosters/popup_offer_booster.h"

#include "economy/boosters/sop_boosters_display.h"

namespace Vaskel {

void PopupOfferBooster::OnBuild() {
  _boostersDisplay = &BuildOffer(SOPBoostersDisplay::kHeight).Add<SOPBoostersDisplay>();
}

void PopupOfferBooster::OnShowScreen() {
  PopupLevelOffer::OnShowScreen();
  _boostersDisplay->Setup();
}

void PopupOfferBooster::TriggerHide() {
  PopupLevelOffer::TriggerHide();
  _boostersDisplay->Clear();
}

}  // namespace Vaskel
