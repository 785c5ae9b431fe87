/*
 * Works out what a level pays and keeps it through promise, booking and doubling.
 * PromiseLevelRewards copies the pending rewards into _promised, BookEarned builds _earned from
 * them and the stars, and DoubleEarned raises those entries in place. Promise first, then book,
 * then double.
 */
#include "economy/rewards/pending_level_rewards.h"

#include <algorithm>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/boosters/boosters_and_win_streak_system.h"
#include "economy/effects/game_effect.h"
#include "economy/power_ups/power_ups_system.h"
#include "economy/rewards/level_rewards.h"

namespace Vaskel {
namespace {

bool IsSameAmount(const RewardsCollection::Entry& reward,
                  const std::pair<const EconomySourceIntDataSO*, int>& booked) {
  return reward->Key == booked.first && reward->Value == booked.second;
}

}  // namespace

RewardsCollection PendingLevelRewards::GetPendingLevelRewards() const {
  RewardsCollection rewards;
  GameEffectSO* newPowerUp = Get<PowerUpsSystem>().HasPowerUpUnlockedThisLevel().FirstTimePowerUp;
  if (newPowerUp && newPowerUp->RewardEOP > 0) rewards.Add(*newPowerUp, newPowerUp->RewardEOP);
  GameEffectSO* booster = Get<BoostersAndWinStreakSystem>().FirstTimeBooster();
  if (booster && Get<GameConfiguration>().FullModeStartUpBoosters()) {
    // A side effect of asking: a negative total becomes 0, even when RewardEOP is 0 and nothing is
    // added.
    if (booster->Total() < 0) booster->Set(0);
    if (booster->RewardEOP > 0) rewards.Add(*booster, booster->RewardEOP);
  }
  for (const auto& reward : Get<GameConfiguration>().LevelRewardsConfig->GetRewardsForLevel()) {
    rewards.Add(reward);
  }
  return rewards;
}

void PendingLevelRewards::PromiseLevelRewards() {
  const RewardsCollection promised = GetPendingLevelRewards();
  for (const auto& reward : promised.Items()) _promised.Add(*reward);
}

void PendingLevelRewards::BookEarned(int stars, const std::function<void(RewardsCollection&)>& addStars) {
  const auto& promised = _promised.Items();
  // Booking the same result again must leave _earned alone: 20 coins doubled to 40 would otherwise
  // fall back to 20.
  if (stars == _bookedStars && std::ranges::equal(promised, _bookedPromise, IsSameAmount)) return;
  _earned.Clear();
  _earned.Add(_promised);
  addStars(_earned);
  _bookedStars = stars;
  _bookedPromise.clear();
  // Key and value are copied, since a shared entry whose amount changed would still equal itself.
  for (const auto& reward : promised) _bookedPromise.emplace_back(reward->Key, reward->Value);
}

// Leaves _earned as it is; the next booking that has stars or a promise builds it anew.
void PendingLevelRewards::ForgetBooking() {
  _bookedPromise.clear();
  _bookedStars = 0;
}

// No further than an item can hold, so that no tile shows more than the credit will pay.
std::vector<RewardsCollection::Entry> PendingLevelRewards::DoubleEarned(const Kinds& shown) {
  std::vector<RewardsCollection::Entry> doubled;
  for (const RewardsCollection::Entry& reward : _earned.Items()) {
    if (reward->IsPaid || reward->Value <= 0 || !shown(*reward)) continue;
    // Changes the shared entry itself, so whoever holds it sees the new amount. A second call
    // doubles again: 20, 40, 80.
    reward->Value = GrownCount(reward->Value, reward->Value);
    doubled.push_back(reward);
  }
  return doubled;
}

}  // namespace Vaskel
