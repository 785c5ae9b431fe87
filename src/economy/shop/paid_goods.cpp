#include "economy/shop/paid_goods.h"

#include "economy/rewards/rewards_ledger.h"
#include "economy/shop/store_item.h"

namespace Vaskel {

PaidGoods OweContentsOf(const PurchasableItemSO& item) {
  auto goods = std::make_shared<OwedRewards>();
  for (const EconomyItemAmount& amount : item.Contents()) goods->Add(amount);
  return goods;
}

}  // namespace Vaskel
