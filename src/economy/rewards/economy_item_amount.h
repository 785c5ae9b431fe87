// An amount of an economy item, which is how every reward travels.
#pragma once

#include <string>
#include <vector>

#include "core/config/remote_int.h"
#include "core/data/economy_item.h"

namespace Vaskel {

class ContentReader;

struct EconomyItemAmount : Pair<EconomySourceIntDataSO*, int> {
  EconomyItemAmount(EconomySourceIntDataSO& item, int amount) : Pair{&item, amount} {}

  // {"item": "coins", "amount": 20}.
  static EconomyItemAmount Read(const Json& json, const ContentReader& content);

  bool IsCoins() const;
  bool IsStars() const;
  bool IsRoadTotal() const;
  bool IsInfiniteLife() const;
  // A power-up or a booster.
  bool IsPowerUp() const;

  // Set as it is claimed, so that nobody who still holds the entry can claim it again.
  bool IsPaid = false;
};

// A configured amount that the remote configuration may replace.
class RemoteConfigEconomyAmount {
 public:
  RemoteConfigEconomyAmount(EconomySourceIntDataSO& item, RemoteInt amount)
      : _item(&item), _amount(std::move(amount)) {}

  // {"item": "coins", "amount": 20, "remoteKey": "_coins_level_reward"}; the key may be left out.
  static RemoteConfigEconomyAmount Read(const Json& json, const ContentReader& content);
  static std::vector<RemoteConfigEconomyAmount> ReadList(const Json& json, const ContentReader& content,
                                                         std::size_t atLeast = 1);

  EconomySourceIntDataSO& EconomyItem() const { return *_item; }
  int GetValue() const { return _amount.Get(); }
  EconomyItemAmount ToAmount() const { return {*_item, GetValue()}; }
  std::string GetPresentationAmount() const { return _item->GetPresentationAmount(GetValue()); }

  bool IsCoins() const { return Configured().IsCoins(); }
  bool IsStars() const { return Configured().IsStars(); }
  bool IsRoadTotal() const { return Configured().IsRoadTotal(); }
  bool IsInfiniteLife() const { return Configured().IsInfiniteLife(); }
  bool IsPowerUp() const { return Configured().IsPowerUp(); }

 private:
  // Asking what kind of item it is mustn't fix the remote amount for the run.
  EconomyItemAmount Configured() const { return {*_item, _amount.Default}; }

  EconomySourceIntDataSO* _item;
  RemoteInt _amount;
};

// The amounts from which a feature draws one.
struct RewardsPool {
  std::vector<RemoteConfigEconomyAmount> Rewards;

  static RewardsPool Read(const Json& json, const ContentReader& content) {
    return {RemoteConfigEconomyAmount::ReadList(json, content)};
  }
};

}  // namespace Vaskel
