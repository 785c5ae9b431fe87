/*
 * Sells a pack of one effect for coins. SellForCoins must come first, as it sets the effect that a
 * press then uses; the press checks for room, pays, and leaves the handover and the closing to
 * Deliver.
 */
#include "economy/power_ups/popups/popup_buy_power_up.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/game_effect.h"
#include "economy/shop/buy_item_button.h"
#include "economy/shop/room_for_goods.h"
#include "economy/shop/shop_config.h"
#include "economy/shop/spend_coins.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vaskel {
namespace {

// The coins are seen to go before the goods come.
constexpr Seconds kDeliveryTime = 400ms;

Pair<int, int> UnitsAndCoins(const GameEffectSO& powerUp) {
  // Key is the units and Value the coins. Only the first pack is sold here, so the price list must
  // not be empty.
  return Get<GameConfiguration>().ShopConfig->PriceOf(powerUp).CoinsPrice.front();
}

}  // namespace

void PopupBuyPowerUp::SellForCoins(GameEffectSO& powerUp, std::string_view amountText) {
  _powerUp = &powerUp;
  _title->SetTerm(powerUp.Name);
  _icon->SetSprite(powerUp.Icon);
  _description->SetTerm("Cards/about_" + powerUp.Id);
  _coinsBuyButton->Setup(powerUp.Icon, amountText, [this] { OnCoinsPress(); }, UnitsAndCoins(powerUp).Value);
}

void PopupBuyPowerUp::SwitchButtons(bool isOn) {
  _coinsBuyButton->SwitchButton(isOn);
}

// A closed popup stays in sight for a moment.
void PopupBuyPowerUp::OnCoinsPress() {
  if (!IsOpen()) return;
  const Pair<int, int> pack = UnitsAndCoins(*_powerUp);
  // Asked before the payment, so that no coins go for units that don't fit.
  if (!HasRoomFor({{*_powerUp, pack.Key}})) return;
  SpendCoins(pack.Value, [this, units = pack.Key] { Deliver(units); }, true);
}

Task<> PopupBuyPowerUp::Deliver(int units) {
  SwitchButtons(false);
  // Booked before the wait, so the units are already on the ledger while the delivery is pending.
  _paidFor.Add(*_powerUp, units);
  co_await Delay(kDeliveryTime);
  if (const auto bought = _paidFor.HasPowerUp()) _paidFor.ClaimAndClear(bought.Reward, &_icon->GetNode());
  TriggerHide();
}

}  // namespace Vaskel
