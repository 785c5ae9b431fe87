#include "economy/shop/paid_goods.h"

#include <algorithm>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/rewards/rewards_ledger.h"
#include "economy/shop/offers/context_offers_config.h"
#include "economy/shop/offers/impulse_offer_system.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "economy/shop/store_item.h"

namespace Vaskel {
namespace {

// Whichever widget sold it, and even when the purchase was started in an earlier run.
void MarkOffer(const PurchasableItemSO& item) {
  const auto* bundle = dynamic_cast<const EconomyPurchasableBundleSO*>(&item);
  if (!bundle) return;
  const GameConfiguration& config = Get<GameConfiguration>();
  config.ContextOffersConfig->StoreOfferPurchased(*bundle);
  const ImpulseOfferDefinitionSO& sale = config.ImpulseOffersConfig->ImpulseOfferDefinition;
  const auto isBundle = [bundle](const auto& offer) { return offer.get() == bundle; };
  if (isBundle(sale.SummedOffer) || std::ranges::any_of(sale.IndivisualOffers, isBundle))
    Get<ImpulseOfferSystem>().SetCollectedOffer();
}

}  // namespace

PaidGoods OweContentsOf(const PurchasableItemSO& item) {
  auto goods = std::make_shared<OwedRewards>();
  for (const EconomyItemAmount& amount : item.Contents()) goods->Add(amount);
  MarkOffer(item);
  return goods;
}

}  // namespace Vaskel
