// The things that the shop sells: for an ad, for money or for coins.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/economy_item_amount.h"
#include "engine/ports/purchase_service.h"

namespace Vaskel {

enum class PurchasableType { Coin = 0, IAP = 1 };

class StoreItem {
 public:
  virtual ~StoreItem() = default;

  // A single item of the "kind" "ad", "item" or "noAds".
  static std::shared_ptr<StoreItem> Read(const Json& json, const ContentReader& content);

  // The store's product id.
  std::string ID;
  const Sprite* Icon = nullptr;
  Vaskel::PurchasableType PurchasableType = Vaskel::PurchasableType::IAP;

 protected:
  StoreItem() = default;
};

class AdItemSO : public StoreItem {
 protected:
  AdItemSO() = default;
};

class EconomyAdItemSO : public AdItemSO {
 public:
  // {"id", "icon", "item", "amount", "remoteKey"}; the last two may be left out.
  static std::shared_ptr<EconomyAdItemSO> Read(const Json& json, const ContentReader& content);

  int AmountReward() const { return _amountReward.Get(); }
  std::string GetPresentationAmount() const { return DataItem->GetPresentationAmount(AmountReward()); }
  // What one completed ad pays, flying from `source`.
  void Grant(Node* source) const { DataItem->Increment(AmountReward(), source); }
  std::vector<EconomyItemAmount> Contents() const { return {{*DataItem, AmountReward()}}; }

  EconomySourceIntDataSO* DataItem = nullptr;

 private:
  RemoteInt _amountReward = RemoteInt::Prize(20, "");
};

class PurchasableItemSO : public StoreItem {
 public:
  // What one purchase grants.
  virtual std::vector<EconomyItemAmount> Contents() const { return {}; }

  ProductKind ProductType = ProductKind::Consumable;
  // The price as the player reads it. The store replaces it once it has started.
  std::string Cost;

 protected:
  PurchasableItemSO() = default;
};

class EconomyPurchasableItemSO : public PurchasableItemSO {
 public:
  std::vector<EconomyItemAmount> Contents() const override { return {{*DataItem, AmountReward}}; }

  EconomySourceIntDataSO* DataItem = nullptr;
  int AmountReward = 0;
};

class NoAdsPurchasableItemSO : public PurchasableItemSO {};

class EconomyPurchasableBundleSO : public PurchasableItemSO {
 public:
  // {"id", "icon", "name", "contents", "banner", "discountPercent"}, and either "cost" or "coinsPrice".
  static std::shared_ptr<EconomyPurchasableBundleSO> Read(const Json& json, const ContentReader& content);
  static std::vector<std::shared_ptr<EconomyPurchasableBundleSO>> ReadList(const Json& json,
                                                                           const ContentReader& content,
                                                                           std::size_t atLeast);

  std::vector<EconomyItemAmount> Contents() const override;
  // The first such entry, or null.
  const RemoteConfigEconomyAmount* HasCoins() const;
  const RemoteConfigEconomyAmount* HasInfiniteLife() const;
  // The entries that are power-ups or boosters.
  std::vector<const RemoteConfigEconomyAmount*> GetPowerUps() const;

  // A term.
  std::string Name;
  // In the order in which they are shown.
  std::vector<RemoteConfigEconomyAmount> RightdDataItemsList;
  // Null keeps the widget's own.
  const Sprite* BannerSprite = nullptr;
  int CoinsPrice = 0;
  // 0 hides the badge.
  int DiscountPercent = 0;
};

}  // namespace Vaskel
