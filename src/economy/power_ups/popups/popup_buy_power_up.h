// Base of the popups that sell a power-up or a booster for coins.
#pragma once

#include <string_view>

#include "economy/rewards/rewards_ledger.h"
#include "ui/screens/popup_screen.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class BuyItemButton;
class GameEffectSO;

class PopupBuyPowerUp : public PopupScreen {
 protected:
  static constexpr Vec2 kFrameSize{920, 770};
  static constexpr float kButtonPitch = 173.2f;

  // For OnBuild: the frame, the effect's picture and what it does, and the coins button.
  kit::PopupParts BuildSale();
  // Below the picture; the coins button is row 0.
  BuyItemButton& AddBuyButton(const kit::PopupParts& frame, std::string name, int row);
  // `amountText` names the units that the price buys.
  void SellForCoins(GameEffectSO& powerUp, std::string_view amountText);
  virtual void SwitchButtons(bool isOn);

 private:
  void OnCoinsPress();
  Task<> Deliver(int units);

  Label* _title = nullptr;
  Image* _icon = nullptr;
  Label* _description = nullptr;
  BuyItemButton* _coinsBuyButton = nullptr;
  GameEffectSO* _powerUp = nullptr;
  OwedRewards _paidFor;
};

}  // namespace Vaskel
