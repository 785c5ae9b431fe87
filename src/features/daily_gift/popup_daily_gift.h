// Pick one of three boxes, and claim what it holds once, or twice for an ad.
#pragma once

#include <array>

#include "ui/screens/popup_screen.h"

namespace Vaskel {

class DailyGiftChest;
class DailyGiftsHandler;

class PopupDailyGift : public PopupScreen {
 public:
  void OnClaimPress();
  void OnClaimX2Press();
  // A box that was picked is paid, however the popup closes.
  void TriggerHide() override;

 private:
  void OnBuild() override;
  void OnShowScreen() override;
  void OnApplicationQuit() override { Claim(); }
  void OnGiftClicked(DailyGiftChest& clickedGift);
  Task<> OfferClaim();
  void SwitchButtons(bool isVisible, bool isActive);
  void Claim();
  void DoubleRewardsAndClaim();

  std::array<Button*, 2> _buttons{};
  Node* _buttonX2 = nullptr;
  DailyGiftsHandler* _dailyGiftsHandler = nullptr;
  Node* _instructionsHolder = nullptr;
  DailyGiftChest* _pickedGift = nullptr;
};

}  // namespace Vaskel
