/*
 * Reads rewards from the configuration and tells what kind of item they hold. Both Read methods go
 * through ReadRewardItem, so neither accepts lives or the extra slot. Most kind tests compare an
 * item's Id with those in PlayerData, which must therefore be available from the service locator
 * before they are called.
 */
#include "economy/rewards/economy_item_amount.h"

#include "core/config/content_reader.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/game_effect.h"

namespace Vaskel {
namespace {

// Lives given beyond the most would be lost, and so would an extra slot, which is used the moment it is held.
EconomySourceIntDataSO& ReadRewardItem(const Json& json, const ContentReader& content) {
  EconomySourceIntDataSO& item = content.Item(json);
  json.Require(item.Id != "lives" && item.Id != PowerUpsIds::extra_slot,
               "an item other than lives and the extra slot");
  return item;
}

}  // namespace

EconomyItemAmount EconomyItemAmount::Read(const Json& json, const ContentReader& content) {
  // A remoteKey isn't among the keys here, because this amount holds a plain number that nothing
  // replaces later.
  json.Only({"item", "amount"});
  return {ReadRewardItem(json["item"], content), json["amount"].Int(0)};
}

bool EconomyItemAmount::IsCoins() const {
  return Key->Id == Get<PlayerData>().CoinsData.Id;
}

bool EconomyItemAmount::IsStars() const {
  return Key->Id == Get<PlayerData>().StarsData.Id;
}

bool EconomyItemAmount::IsRoadTotal() const {
  return Key->Id == Get<PlayerData>().RoadTotalData.Id;
}

bool EconomyItemAmount::IsInfiniteLife() const {
  return Key->Id == Get<PlayerData>().InfiniteLivesData.Id;
}

bool EconomyItemAmount::IsPowerUp() const {
  // Decided by the item's class and not by its Id, so a new power-up or booster counts without
  // being listed here.
  return dynamic_cast<const GameEffectSO*>(Key) != nullptr;
}

RemoteConfigEconomyAmount RemoteConfigEconomyAmount::Read(const Json& json, const ContentReader& content) {
  json.Only({"item", "amount", "remoteKey"});
  return {ReadRewardItem(json["item"], content),
          RemoteInt::Prize(json["amount"].Int(0), json.TextOr("remoteKey", ""))};
}

std::vector<RemoteConfigEconomyAmount> RemoteConfigEconomyAmount::ReadList(const Json& json,
                                                                           const ContentReader& content,
                                                                           std::size_t atLeast) {
  std::vector<RemoteConfigEconomyAmount> list;
  // Keeps the order of the configuration. With `atLeast` 0 the list may be empty, as the level
  // rewards allow; by default it needs one entry.
  for (const Json& entry : json.Items(atLeast)) list.push_back(Read(entry, content));
  return list;
}

}  // namespace Vaskel
