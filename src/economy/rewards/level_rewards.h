// What every won level pays, and how many stars the time left is worth.
#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/economy_item_amount.h"

namespace Vaskel {

// Shares of a level's time. With less than Star1 left it earns one star, with less than Star2 two.
struct StarThresholds {
  float Star1, Star2, Star3;
};

class LevelRewardsScriptableObject {
 public:
  static std::shared_ptr<LevelRewardsScriptableObject> Read(const Json& json, const ContentReader& content);

  std::vector<EconomyItemAmount> GetRewardsForLevel() const;
  // `percent` is the share of the time that is left, from 0 to 1.
  int GetStarsForTimeLeft(float percent) const;
  StarThresholds GetStarsUpToPercentages() const;

 private:
  std::vector<RemoteConfigEconomyAmount> _rewardEveryLevel;
  std::vector<float> _starsUpToTimeLeftPercent;
};

}  // namespace Vaskel
