/*
 * Reads the shop's prices, products and bundles from JSON, and answers lookups by item and for the
 * free coins. Prices point at the content's items instead of copying them, and PriceOf relies on
 * that.
 */
#include "economy/shop/shop_config.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/content_reader.h"

namespace Vaskel {
namespace {

PriceEntry ReadPrice(const Json& json, const ContentReader& content) {
  json.Only({"item", "packs", "buyWithAd"});
  PriceEntry entry{.EconomyItem = &content.Item(json["item"]), .BuyWithAd = json.BoolOr("buyWithAd", false)};
  // Asks for at least one pack, since the first is the one on offer.
  for (const Json& pack : json["packs"].Items(1)) {
    entry.CoinsPrice.push_back({pack["units"].Int(1), pack["coins"].Int(1)});
  }
  return entry;
}

}  // namespace

std::shared_ptr<ShopConfig> ShopConfig::Read(const Json& json, const ContentReader& content) {
  json.Only({"continueSpacePrice", "continueTime", "continueIncrementPrice", "refillLivesPrice", "prices",
             "showBundlesOnTop", "storeProducts", "bundles"});
  auto shop = std::make_shared<ShopConfig>();
  shop->ContinueSpacePrice = json["continueSpacePrice"].Int(0);
  const Json time = json["continueTime"];
  // The time is the pair's key and the price its value, the order in which GetTimeContinue takes
  // them apart.
  shop->ContinueTimePrice = {std::chrono::seconds(time["seconds"].Int(1)), time["price"].Int(0)};
  // Added once for each continue used: with a space at 100 and an increment of 50, the third costs
  // 100 + 50 * 2 = 200.
  shop->ContinueIncrementPrice = json["continueIncrementPrice"].Int(0);
  shop->RefillLivesPrice = json["refillLivesPrice"].Int(0);
  for (const Json& entry : json["prices"].Items()) shop->Prices.push_back(ReadPrice(entry, content));

  shop->ShowBundlesOnTop = json["showBundlesOnTop"].Int(0);
  for (const Json& entry : json["storeProducts"].Items()) {
    shop->StoreProducts.push_back(StoreItem::Read(entry, content));
  }
  shop->Bundles = EconomyPurchasableBundleSO::ReadList(json["bundles"], content, 0);
  return shop;
}

// The list's order decides between several ad items. The config still owns the result, so the
// pointer must not outlive it.
const EconomyAdItemSO* ShopConfig::FreeCoinsItem() const {
  for (const auto& item : StoreProducts) {
    if (const auto* adItem = dynamic_cast<const EconomyAdItemSO*>(item.get())) return adItem;
  }
  return nullptr;
}

const PriceEntry& ShopConfig::PriceOf(const EconomySourceIntDataSO& item) const {
  // Compares addresses, not IDs, so the item must be the very object that the content gave to
  // ReadPrice. If an item has two entries, the first wins.
  const auto found = std::ranges::find(Prices, &item, &PriceEntry::EconomyItem);
  if (found == Prices.end()) throw std::out_of_range("shop.json has no price for " + item.Id);
  return *found;
}

}  // namespace Vaskel
