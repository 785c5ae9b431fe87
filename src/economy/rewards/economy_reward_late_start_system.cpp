#include "economy/rewards/economy_reward_late_start_system.h"

namespace Vaskel {

void EconomyRewardLateStartSystem::OnStart() {
  EconomySourceItem().Subscribe(this, &EconomyRewardLateStartSystem::OnEconomyDataUpdated);
}

void EconomyRewardLateStartSystem::OnApplicationQuit() {
  _stageProgressRewards.ClaimAllAndClear();
}

// The new rewards join the unclaimed ones: the item may change again while those are still in the air.
void EconomyRewardLateStartSystem::OnEconomyDataUpdated(const SourceInt& value) {
  const RewardsCollection earned = GetStageProgressRewardsAfterDataSet(value);
  _stageProgressRewards.Add(earned);
  OnAfterEconomyDataUpdated.Invoke(value, _stageProgressRewards);
  if (!earned.IsEmpty() && !_stageProgressRewards.IsEmpty()) DisplayingRewardsPending = true;
}

}  // namespace Vaskel
