// What the player has earned or paid for and not yet been given. It sees that each is credited exactly once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/rewards/rewards_collection.h"

namespace Vaskel {

class GameConfiguration;
class RewardsLedger;

// A collection whose contents are owed to the player. Add to it in the frame in which they are earned, and
// hand it to any screen, which claims it as it would another. Whatever is still in it is saved with each
// frame, and credited without a screen when a level starts, at quit, or at the next launch. A screen may
// therefore find it empty.
//
//   _todaysGift.Add(reward);
//   _lastGiftDay.Set(today);
//   co_await UIManager::ShowScreenWithResponse<PopupGenericRewards>([this](auto& popup) {
//   popup.Setup(_todaysGift); });
class OwedRewards final : public RewardsCollection, public Object {
 public:
  OwedRewards();
  // What is left in it stays owed.
  ~OwedRewards() override;

  using RewardsCollection::Add;
  void Add(const RewardsCollection& rewards);

 private:
  Handle<RewardsLedger> _ledger;
};

class RewardsLedger : public Object {
 public:
  static RewardsLedger& Current();

  // Takes over what the last run still owed, and saves from now on.
  void Restore(const GameConfiguration& config);
  // Without visuals. `beforeClaim` is shown each collection first, and may claim from it.
  void CreditAll(const std::function<void(RewardsCollection&)>& beforeClaim);
  bool OwesAnything() const;
  // How much of the item is owed, up to kHighestCount.
  int Owed(const EconomySourceIntDataSO& item) const;

 private:
  friend class OwedRewards;

  void Save();

  std::vector<Handle<OwedRewards>> _accounts;
  // From the last run, and from collections that are gone.
  RewardsCollection _unattended;
  // As saved: "coins:10,stars:3,". The draft is kept so that an idle frame allocates nothing.
  std::string _saved, _draft;
};

}  // namespace Vaskel
