// Base of the game systems whose economy item pays stage rewards as it grows.
#pragma once

#include "core/services/late_start_system.h"
#include "economy/rewards/rewards_ledger.h"

namespace Vaskel {

class EconomyRewardLateStartSystem : public LateStartSystem {
 public:
  // After each change of the item, with all the stage rewards that are still to be claimed. That is always
  // the same collection, and it lives as long as the system.
  Signal<const SourceInt&, RewardsCollection&> OnAfterEconomyDataUpdated;
  // Set by a change that pays; cleared by the widget that shows the rewards.
  bool DisplayingRewardsPending = false;

  virtual EconomySourceIntDataSO& EconomySourceItem() const = 0;

  void OnStart() override;
  // Pays what is still to be claimed.
  void OnApplicationQuit() override;

 protected:
  // What the item's new value pays; empty for nothing.
  virtual RewardsCollection GetStageProgressRewardsAfterDataSet(const SourceInt& value) = 0;

  OwedRewards _stageProgressRewards;

 private:
  void OnEconomyDataUpdated(const SourceInt& value);
};

}  // namespace Vaskel
