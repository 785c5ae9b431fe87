// Sells more of a power-up or a booster that has run out: a pack for coins, or one for an ad.
#pragma once

#include "economy/power_ups/popups/popup_buy_power_up.h"

namespace Vaskel {

class BundleContextDisplayerLowBar;

class PopupGetMorePowerUps : public PopupBuyPowerUp {
 public:
  void Setup(GameEffectSO& powerUp);
  // The low bar's bundle was bought.
  void OnPurchased();

 private:
  void OnBuild() override;
  void SwitchButtons(bool isOn) override;
  void OnAdCompleted(GameEffectSO& powerUp);

  BuyItemButton* _adBuyButton = nullptr;
  BundleContextDisplayerLowBar* _bundleContextDisplayer = nullptr;
  Node* _outerFrame = nullptr;
};

}  // namespace Vaskel
