#include "features/daily_gift/popup_daily_gift.h"

#include <utility>

#include "core/audio/sound_manager.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/services/game_service_locator.h"
#include "economy/shop/rewarded_offer.h"
#include "engine/ui/button.h"
#include "features/daily_gift/daily_gift_chest.h"
#include "features/daily_gift/daily_gift_system.h"
#include "features/daily_gift/daily_gifts_handler.h"

namespace Vaskel {
namespace {

constexpr Seconds kOpeningTime = 1000ms;
constexpr Seconds kClaimedTime = 0.5s;
constexpr Seconds kDoubledTime = 1s;

}  // namespace

void PopupDailyGift::OnShowScreen() {
  PopupScreen::OnShowScreen();
  SwitchButtons(false, true);
  _instructionsHolder->SetActive(true);
  _dailyGiftsHandler->Reset();
  PlaySound(&SoundCatalogue::StarsParticles);
  Get<DailyGiftSystem>().OnDisplayed();
}

void PopupDailyGift::OnGiftClicked(DailyGiftChest& clickedGift) {
  _pickedGift = &clickedGift;
  _instructionsHolder->SetActive(false);
  OfferClaim();
}

Task<> PopupDailyGift::OfferClaim() {
  co_await Delay(kOpeningTime);
  if (_pickedGift) SwitchButtons(true, true);
}

void PopupDailyGift::OnClaimPress() {
  SwitchButtons(true, false);
  Claim();
  HideScreenLater(kClaimedTime);
}

// While the ad plays, the buttons stay in sight but take no taps. Closed early, it gives them back. The close
// stays in reach, and pays the box once: an ad that ends after that pays the box's second share, so the
// ad's end belongs to the box and not to the popup.
void PopupDailyGift::OnClaimX2Press() {
  if (!_pickedGift) return;
  DailyGiftChest& gift = *_pickedGift;
  const auto completed = [this, popup = Handle(this), gift = Handle(&gift)] {
    if (popup && IsOpen() && _pickedGift == gift.Get()) {
      SwitchButtons(false, false);
      DoubleRewardsAndClaim();
    } else {
      gift->Claim(2);
    }
  };
  const auto closed = [this, popup = Handle(this)] {
    if (popup) SwitchButtons(true, true);
  };
  PlayRewardedOffer(gift, [this] { SwitchButtons(true, false); }, completed, closed);
}

void PopupDailyGift::SwitchButtons(bool isVisible, bool isActive) {
  for (Button* button : _buttons) {
    button->GetNode().SetActive(isVisible);
    button->SetInteractable(isActive);
  }
  _buttonX2->SetActive(isVisible && VaskelManagerProxy::CanOfferDoubling());
}

void PopupDailyGift::Claim() {
  if (_pickedGift) std::exchange(_pickedGift, nullptr)->Claim(1);
}

void PopupDailyGift::DoubleRewardsAndClaim() {
  if (_pickedGift) std::exchange(_pickedGift, nullptr)->DoubleRewardAnimatedAndClaim();
  HideScreenLater(kDoubledTime);
}

void PopupDailyGift::TriggerHide() {
  PopupScreen::TriggerHide();
  Claim();
}

}  // namespace Vaskel
