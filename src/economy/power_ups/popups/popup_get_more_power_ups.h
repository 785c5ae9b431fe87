// Sells more of a power-up or a booster that has run out: a pack for coins, or one for an ad.
#pragma once

#include "economy/power_ups/popups/popup_buy_power_up.h"

namespace Vaskel {

class PopupGetMorePowerUps : public PopupBuyPowerUp {
 public:
  void Setup(GameEffectSO& powerUp);
  // The low bar's bundle was bought.
  void OnPurchased();

  // 1030 by 330, below the panel, for a bundle.
  Node* LowBarSlot = nullptr;

 private:
  void OnBuild() override;
  void SwitchButtons(bool isOn) override;
  void OnAdCompleted(GameEffectSO& powerUp);

  BuyItemButton* _adBuyButton = nullptr;
  Node* _outerFrame = nullptr;
};

}  // namespace Vaskel
