// Offers a power-up for coins before a hard level.
#pragma once

#include "economy/power_ups/popups/popup_buy_power_up.h"

namespace Vaskel {

class PopupOfferBuyPowerUp : public PopupBuyPowerUp {
 public:
  void Setup(GameEffectSO& powerUp);

 private:
  void OnBuild() override;
  void OnShowScreen() override;
};

}  // namespace Vaskel
