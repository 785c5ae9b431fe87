/*
 * Reads the daily gift's reward pools and draws one reward per chest from them.
 */
#include "features/daily_gift/daily_gifts_config.h"

#include "engine/base/random.h"
#include "engine/content/json.h"

namespace Vaskel {

std::shared_ptr<DailyGiftsConfig> DailyGiftsConfig::Read(const Json& json, const ContentReader& content) {
  auto config = std::make_shared<DailyGiftsConfig>();
  for (const Json& pool : json.Only({"rewardPools"})["rewardPools"].Items(kChestCount)) {
    config->_rewardPools.push_back(RewardsPool::Read(pool, content));
  }
  return config;
}

std::vector<RemoteConfigEconomyAmount> DailyGiftsConfig::GetDailyRewards() const {
  // The shuffle works on a copy, so the config keeps its own order.
  std::vector<RewardsPool> pools = _rewardPools;
  Random().Shuffle(pools);
  std::vector<RemoteConfigEconomyAmount> rewards;
  // After the shuffle, the first three pools are three different ones in random order.
  for (std::size_t i = 0; i < kChestCount; ++i) rewards.push_back(Random().Pick(pools[i].Rewards));
  return rewards;
}

}  // namespace Vaskel
