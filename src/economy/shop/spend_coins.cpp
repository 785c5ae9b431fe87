/*
 * Checks the purse, then takes the coins, runs the callback and plays the sound in that order;
 * exactly enough coins is enough.
 */
#include "economy/shop/spend_coins.h"

#include "core/audio/sound_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/shop/screen/view_shop.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

bool SpendCoins(int coins, const std::function<void()>& afterSpend, bool showShop) {
  EconomySourceIntDataSO& purse = Get<PlayerData>().CoinsData;
  if (purse.Total() < coins) {
    if (showShop) UIManager::ShowScreen<ViewShop>();
    return false;
  }
  // Taken before the callback, so `afterSpend` already sees the reduced total.
  purse.Increment(-coins);
  if (afterSpend) afterSpend();
  PlaySound(&SoundCatalogue::ItemPurchased);
  return true;
}

}  // namespace Vaskel
