/*
 * Looks for the first of the goods that would not fit, and opens a popup to tell the player if
 * there is one.
 */
#include "economy/shop/room_for_goods.h"

#include <algorithm>

#include "core/services/game_service_locator.h"
#include "economy/rewards/rewards_ledger.h"
#include "economy/shop/store_manager.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/popup_confirmation.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

bool HasRoomFor(const std::vector<EconomyItemAmount>& goods) {
  const auto full = std::ranges::find_if(goods, [](const EconomyItemAmount& amount) {
    const EconomySourceIntDataSO& item = *amount.Key;
    // Goods that are owed or asked of the store count as held, or purchases that overlap could
    // together pass the limit.
    const int held = GrownCount(RewardsLedger::Current().Owed(item), Get<StoreManager>().AskedAmountOf(item));
    // An amount of zero or less fits even a full item.
    return amount.Value > 0 && !item.HasRoomFor(GrownCount(held, amount.Value));
  });
  if (full == goods.end()) return true;
  UIManager::ShowScreen<PopupConfirmation>([](PopupConfirmation& popup) {
    popup.Setup(ScriptLocalization::Shop::TooMany_Title(), ScriptLocalization::Shop::TooMany_Descr());
  });
  return false;
}

}  // namespace Vaskel
