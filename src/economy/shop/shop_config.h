// What things cost in coins, and what the shop lists.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "economy/shop/store_item.h"

namespace Vaskel {

struct PriceEntry {
  EconomySourceIntDataSO* EconomyItem = nullptr;
  // Units and the coins that they cost. There is at least one, and only the first is offered.
  std::vector<Pair<int, int>> CoinsPrice;
  // A player who is short of coins may have one unit for an ad.
  bool BuyWithAd = false;
};

struct TimeContinue {
  int Price;
  std::chrono::seconds Added;
};

class ShopConfig {
 public:
  static std::shared_ptr<ShopConfig> Read(const Json& json, const ContentReader& content);

  // Throws std::out_of_range for an item without a price.
  const PriceEntry& PriceOf(const EconomySourceIntDataSO& item) const;
  // The first ad item of the store products, or null.
  const EconomyAdItemSO* FreeCoinsItem() const;

  // Each continue that is paid with coins, of either kind, makes both dearer until the game is launched
  // again.
  int GetSpaceContinue() const { return Raised(ContinueSpacePrice); }
  TimeContinue GetTimeContinue() const { return {Raised(ContinueTimePrice.Value), ContinueTimePrice.Key}; }
  void UseContinue() { ++_continuesUsed; }
  void ResetContinuesPrice() { _continuesUsed = 0; }

  // Of the power-ups and boosters.
  std::vector<PriceEntry> Prices;
  // The time that is added, and its first price.
  Pair<std::chrono::seconds, int> ContinueTimePrice;
  int ContinueSpacePrice = 0;
  int ContinueIncrementPrice = 50;
  // For all the missing lives.
  int RefillLivesPrice = 0;

  // The shop shows this many bundles, then the single items, then the other bundles.
  int ShowBundlesOnTop = 3;
  std::vector<std::shared_ptr<StoreItem>> StoreProducts;
  std::vector<std::shared_ptr<EconomyPurchasableBundleSO>> Bundles;

 private:
  int Raised(int price) const { return price + ContinueIncrementPrice * _continuesUsed; }

  int _continuesUsed = 0;
};

}  // namespace Vaskel
