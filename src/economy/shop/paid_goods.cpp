/*
 * Turns a paid item into owed rewards, and keeps the record of one-time offers in step with the
 * store. The request, the refusal and the payment each check whether the product belongs to the
 * timed sale, and only then tell ImpulseOfferSystem. A payment for a bundle is also reported to
 * the context offers, whether or not it is in the sale.
 */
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

// Goes by ID alone, as a refusal brings nothing else. A null bundle matches nothing.
bool IsOnSale(std::string_view productId) {
  const ImpulseOfferDefinitionSO& sale = Get<GameConfiguration>().ImpulseOffersConfig->ImpulseOfferDefinition;
  const auto isBundle = [productId](const auto& offer) { return offer && offer->ID == productId; };
  return isBundle(sale.SummedOffer) || std::ranges::any_of(sale.IndivisualOffers, isBundle);
}

// Whichever widget sold it, and even when the purchase was started in an earlier run.
void MarkOffer(const PurchasableItemSO& item) {
  const auto* bundle = dynamic_cast<const EconomyPurchasableBundleSO*>(&item);
  if (!bundle) return;
  Get<GameConfiguration>().ContextOffersConfig->StoreOfferPurchased(*bundle);
  if (IsOnSale(item.ID)) Get<ImpulseOfferSystem>().SetCollectedOffer(item.ID);
}

}  // namespace

void NotePurchaseAsked(const PurchasableItemSO& item) {
  if (IsOnSale(item.ID)) Get<ImpulseOfferSystem>().OnPurchaseInitiated(item.ID);
}

void NotePurchaseRefused(std::string_view productId) {
  if (IsOnSale(productId)) Get<ImpulseOfferSystem>().OnPurchaseFailed(productId);
}

PaidGoods OweContentsOf(const PurchasableItemSO& item) {
  auto goods = std::make_shared<OwedRewards>();
  for (const EconomyItemAmount& amount : item.Contents()) goods->Add(amount);
  // Comes after the goods are gathered, so an exception while gathering them leaves the offer
  // unmarked.
  MarkOffer(item);
  return goods;
}

}  // namespace Vaskel
