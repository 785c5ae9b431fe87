// A bundle of rewards, one entry for each item, claimed one at a time or all at once.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/rewards/economy_item_amount.h"
#include "engine/task/task.h"

namespace Vaskel {

class GameEffectSO;

// It can't be copied by accident, since claiming a copy would leave the rewards to be claimed again.
class RewardsCollection {
 public:
  // Entries are told apart by identity.
  using Entry = std::shared_ptr<EconomyItemAmount>;
  // Where each entry is shown on the screen.
  using VisualSources = std::map<Entry, Handle<Node>>;

  struct PowerUpEntry {
    Entry Reward;
    GameEffectSO* PowerUp = nullptr;

    explicit operator bool() const { return PowerUp != nullptr; }
  };

  static constexpr std::chrono::milliseconds AFTER_CLAIM_DELAY_MS{1300};

  RewardsCollection() = default;
  RewardsCollection(RewardsCollection&&) = default;
  RewardsCollection& operator=(RewardsCollection&&) = default;

  // In the order in which their items were first added.
  const std::vector<Entry>& Items() const { return _list; }
  bool IsEmpty() const { return _list.empty(); }

  void Add(EconomySourceIntDataSO& item, int amount);
  void Add(const EconomyItemAmount& reward) { Add(*reward.Key, reward.Value); }
  // As an entry of its own, even if the item has one already.
  void Append(const EconomyItemAmount& reward) {
    _list.push_back(std::make_shared<EconomyItemAmount>(reward));
  }
  void Clear() { _list.clear(); }
  // A list of its own with the same entries, so an amount changed in one changes in both.
  RewardsCollection Clone() const;

  // The entry if its amount is positive, otherwise null.
  Entry HasCoins() const { return FindPositive(&EconomyItemAmount::IsCoins); }
  Entry HasStars() const { return FindPositive(&EconomyItemAmount::IsStars); }
  Entry HasRoadAccItems() const { return FindPositive(&EconomyItemAmount::IsRoadTotal); }
  // The first power-up or booster, whatever its amount.
  PowerUpEntry HasPowerUp() const;

  // Pays the entry, whatever its amount, unless it has been paid. With a pivot it flies from there, and is
  // never silent.
  void ClaimAndClear(Entry reward, Node* collectPivot = nullptr, bool silent = false);
  // Pays every positive entry and empties the list, at once; then, if it paid anything, waits for the
  // flights. An entry without a source flies from the middle of the screen.
  Task<> ClaimAllAndClear(VisualSources visualSources = {}, bool skipVisuals = false);

 private:
  Entry FindPositive(bool (EconomyItemAmount::*isKind)() const) const;

  std::vector<Entry> _list;
};

struct IntRewardsCollectionPair {
  int Key = 0;
  RewardsCollection Rewards;
};

}  // namespace Vaskel
