// The lucky die's prizes and timing, from content/config/dice.json.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "core/data/event_assets.h"
#include "economy/rewards/economy_item_amount.h"

namespace Vaskel {

struct FaceReward {
  RemoteConfigEconomyAmount Reward;
  int Pool;
};

class FeatureDiceConfigScriptableObject {
 public:
  static constexpr int kNoPool = -1;

  static std::shared_ptr<FeatureDiceConfigScriptableObject> Read(const Json& json,
                                                                 const ContentReader& content);

  std::chrono::seconds RefillSeconds() const { return _refillHours; }
  // One reward from each pool but the excluded one, in a random order, and round again until there are
  // `count`.
  std::vector<FaceReward> GetDiceSpread(std::size_t count, int excludedPoolIndex) const;

  int StartingLevelNumber = 31;
  int OfferEveryLevels = 5;
  int OfferInSession = 2;
  EventSO StateUpdatedEvent;

 private:
  std::vector<RewardsPool> _rewardPools;
  std::chrono::hours _refillHours{6};
};

}  // namespace Vaskel
