// What the leagues pay, and the level at which they open.
#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/economy_item_amount.h"

namespace Vaskel {

// The rewards of one tier.
struct LeagueCoinsRewardsConfig {
  // For finishing a league of this tier, from the first rank down.
  std::vector<int> RankUpgradeCoinRewards;
  // Given once, for reaching this tier.
  std::vector<EconomyItemAmount> RankUpgradeChestRewards;
  // The chest grows grander with the tier. Null for a tier without a chest.
  const Sprite* ChestSprite = nullptr;
  const Sprite* ChestOpenSprite = nullptr;
};

class LeagueRewardsConfigScriptableObject {
 public:
  // The ladder must have been read.
  static std::shared_ptr<LeagueRewardsConfigScriptableObject> Read(const Json& json,
                                                                   const ContentReader& content);

  // The league's stars as the end of a level counts them up.
  EconomySourceIntDataSO StarsAcc;
  // By tier.
  std::vector<LeagueCoinsRewardsConfig> RankUpgradeCoinRewards;
  RemoteConfigStartingLevelNumber StartingLevelNumber;
};

}  // namespace Vaskel
