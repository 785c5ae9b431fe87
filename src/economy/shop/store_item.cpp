/*
 * Turns catalogue JSON into the shop's product objects and answers what a bundle holds.
 * StoreItem::Read chooses a reader by "kind", while bundles carry no kind and come in through
 * their own Read or ReadList. Each reader names the keys it accepts, lets ReadNamed fill the id
 * and the icon, and then adds its own fields. The products keep plain pointers to sprites and data
 * items that belong to the content, so that content has to outlive them.
 */
#include "economy/shop/store_item.h"

#include <algorithm>

#include "core/config/content_reader.h"

namespace Vaskel {
namespace {

enum class Kind { Ad, Item, NoAds };

// The shared first step of the readers. `Item` is the concrete type, so the caller can go on to
// fill fields that StoreItem doesn't have.
template <class Item>
std::shared_ptr<Item> ReadNamed(const Json& json, const ContentReader& content) {
  auto item = std::make_shared<Item>();
  item->ID = json["id"].Text();
  json["id"].Require(!item->ID.empty(), "a product id");
  item->Icon = &content.GetAssets().Sprites.Read(json["icon"]);
  return item;
}

std::shared_ptr<StoreItem> ReadPurchasableItem(const Json& json, const ContentReader& content) {
  json.Only({"kind", "id", "icon", "cost", "item", "amount"});
  auto item = ReadNamed<EconomyPurchasableItemSO>(json, content);
  item->Cost = json["cost"].Text();
  item->DataItem = &content.Item(json["item"]);
  item->AmountReward = json["amount"].Int(1);
  return item;
}

std::shared_ptr<StoreItem> ReadNoAds(const Json& json, const ContentReader& content) {
  json.Only({"kind", "id", "icon", "cost"});
  auto item = ReadNamed<NoAdsPurchasableItemSO>(json, content);
  item->Cost = json["cost"].Text();
  // Replaces the Consumable default, since the removal of ads is bought once and kept.
  // StoreManager passes this type on to the store.
  item->ProductType = ProductKind::NonConsumable;
  return item;
}

// The result points into `entries`, so it is valid only until that list is changed or destroyed.
const RemoteConfigEconomyAmount* FindEntry(const std::vector<RemoteConfigEconomyAmount>& entries,
                                           bool (RemoteConfigEconomyAmount::*isKind)() const) {
  const auto found = std::ranges::find_if(entries, isKind);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<StoreItem> StoreItem::Read(const Json& json, const ContentReader& content) {
  const Kind kind =
      json["kind"].OneOf<Kind>({{"ad", Kind::Ad}, {"item", Kind::Item}, {"noAds", Kind::NoAds}});
  if (kind == Kind::Ad) return EconomyAdItemSO::Read(json, content);
  return kind == Kind::Item ? ReadPurchasableItem(json, content) : ReadNoAds(json, content);
}

std::shared_ptr<EconomyAdItemSO> EconomyAdItemSO::Read(const Json& json, const ContentReader& content) {
  json.Only({"kind", "id", "icon", "item", "amount", "remoteKey"});
  auto item = ReadNamed<EconomyAdItemSO>(json, content);
  item->DataItem = &content.Item(json["item"]);
  // Without "amount", the 20 from the member's initializer stays as the default. It is read from
  // the new item before the assignment replaces the whole RemoteInt.
  item->_amountReward =
      RemoteInt::Prize(json.IntOr("amount", item->_amountReward.Default, 1), json.TextOr("remoteKey", ""));
  return item;
}

std::shared_ptr<EconomyPurchasableBundleSO> EconomyPurchasableBundleSO::Read(const Json& json,
                                                                             const ContentReader& content) {
  json.Only({"id", "icon", "name", "contents", "banner", "discountPercent", "cost", "coinsPrice"});
  auto bundle = ReadNamed<EconomyPurchasableBundleSO>(json, content);
  bundle->Name = content.GetAssets().Texts.Read(json["name"]);
  bundle->RightdDataItemsList = RemoteConfigEconomyAmount::ReadList(json["contents"], content);
  if (const auto banner = json.Find("banner"))
    bundle->BannerSprite = &content.GetAssets().Sprites.Read(*banner);
  if (const auto discount = json.Find("discountPercent")) bundle->DiscountPercent = discount->Int(0, 100);
  // The presence of "coinsPrice" decides the type: such a bundle never has its "cost" read and
  // keeps Cost empty. Without it, the type stays IAP and "cost" is read. StoreManager gathers just
  // the IAP products, so a bundle for coins isn't registered with the store.
  if (const auto coins = json.Find("coinsPrice")) {
    // The qualified name is needed because the member PurchasableType hides the enum of the same
    // name here.
    bundle->PurchasableType = Vaskel::PurchasableType::Coin;
    bundle->CoinsPrice = coins->Int(1);
  } else {
    bundle->Cost = json["cost"].Text();
  }
  return bundle;
}

std::vector<std::shared_ptr<EconomyPurchasableBundleSO>> EconomyPurchasableBundleSO::ReadList(
    const Json& json, const ContentReader& content, std::size_t atLeast) {
  std::vector<std::shared_ptr<EconomyPurchasableBundleSO>> bundles;
  for (const Json& entry : json.Items(atLeast)) bundles.push_back(Read(entry, content));
  return bundles;
}

std::vector<EconomyItemAmount> EconomyPurchasableBundleSO::Contents() const {
  std::vector<EconomyItemAmount> contents;
  for (const RemoteConfigEconomyAmount& entry : RightdDataItemsList) contents.push_back(entry.ToAmount());
  return contents;
}

const RemoteConfigEconomyAmount* EconomyPurchasableBundleSO::HasCoins() const {
  return FindEntry(RightdDataItemsList, &RemoteConfigEconomyAmount::IsCoins);
}

const RemoteConfigEconomyAmount* EconomyPurchasableBundleSO::HasInfiniteLife() const {
  return FindEntry(RightdDataItemsList, &RemoteConfigEconomyAmount::IsInfiniteLife);
}

// Keeps the order of the list. The pointers lead into RightdDataItemsList and must not outlive it
// or a change to it.
std::vector<const RemoteConfigEconomyAmount*> EconomyPurchasableBundleSO::GetPowerUps() const {
  std::vector<const RemoteConfigEconomyAmount*> powerUps;
  for (const RemoteConfigEconomyAmount& entry : RightdDataItemsList) {
    if (entry.IsPowerUp()) powerUps.push_back(&entry);
  }
  return powerUps;
}

}  // namespace Vaskel
