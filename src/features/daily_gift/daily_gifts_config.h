// What the daily gift may hold, from content/config/daily_gift.json.
#pragma once

#include <memory>
#include <vector>

#include "core/data/event_assets.h"
#include "economy/rewards/economy_item_amount.h"

namespace Vaskel {

class DailyGiftsConfig {
 public:
  static constexpr std::size_t kChestCount = 3;

  static std::shared_ptr<DailyGiftsConfig> Read(const Json& json, const ContentReader& content);

  // One for each chest, each from a different pool.
  std::vector<RemoteConfigEconomyAmount> GetDailyRewards() const;

  EventSO StateUpdatedEvent;

 private:
  std::vector<RewardsPool> _rewardPools;
};

}  // namespace Vaskel
