/*
 * Puts a message over the shared sale layout and fills the layout from the power-up's first coin
 * price, so that price list must not be empty.
 */
#include "economy/power_ups/popups/popup_offer_buy_power_up.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/game_effect.h"
#include "economy/shop/shop_config.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void PopupOfferBuyPowerUp::OnBuild() {
  const kit::PopupParts frame = BuildSale();
  kit::Term(frame.Panel, Band(Anchor::Top, 190, 170), kit::Style::Message.Sized(64),
            "PowerUps/HardLevelOffer");
}

void PopupOfferBuyPowerUp::OnShowScreen() {
  PopupBuyPowerUp::OnShowScreen();
  // A fresh result for each showing, so that an answer to an earlier one is not carried over.
  Result = std::make_shared<HandledResult>();
}

void PopupOfferBuyPowerUp::Setup(GameEffectSO& powerUp) {
  const int units = Get<GameConfiguration>().ShopConfig->PriceOf(powerUp).CoinsPrice.front().Key;
  SellForCoins(powerUp, powerUp.Id == PowerUpsIds::extra_slot ? "" : powerUp.GetPresentationAmount(units));
}

}  // namespace Vaskel
