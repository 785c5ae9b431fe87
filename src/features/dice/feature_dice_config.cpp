/*
 * Reads the die's settings from JSON and deals out the rewards for its faces. Read fills the pools
 * once, and GetDiceSpread draws from them for each throw, keeping with each reward the index of
 * its pool so that a later throw can exclude it.
 */
#include "features/dice/feature_dice_config.h"

#include "engine/base/random.h"
#include "engine/content/json.h"

namespace Vaskel {

std::shared_ptr<FeatureDiceConfigScriptableObject> FeatureDiceConfigScriptableObject::Read(
    const Json& json, const ContentReader& content) {
  json.Only({"startingLevel", "refillHours", "offerEveryLevels", "offerInSession", "rewardPools"});
  auto config = std::make_shared<FeatureDiceConfigScriptableObject>();
  config->StartingLevelNumber = json["startingLevel"].Int(1);
  config->_refillHours = std::chrono::hours(json["refillHours"].Int(1));
  config->OfferEveryLevels = json["offerEveryLevels"].Int(1);
  config->OfferInSession = json["offerInSession"].Int(0);
  // The second throw leaves one pool out.
  for (const Json& pool : json["rewardPools"].Items(2))
    config->_rewardPools.push_back(RewardsPool::Read(pool, content));
  return config;
}

std::vector<FaceReward> FeatureDiceConfigScriptableObject::GetDiceSpread(std::size_t count,
                                                                         int excludedPoolIndex) const {
  std::vector<int> allowed;
  for (int pool = 0; pool < std::ssize(_rewardPools); ++pool) {
    // kNoPool is -1 and matches no index, so it leaves all pools in.
    if (pool != excludedPoolIndex) allowed.push_back(pool);
  }
  std::vector<FaceReward> spread;
  for (std::size_t face = 0; face < count; ++face) {
    // With four pools allowed and six faces, the first four faces take one pool each; then the
    // order is shuffled again and the last two take two different pools. At least one pool must be
    // allowed, since the face is divided by their number.
    if (face % allowed.size() == 0) Random().Shuffle(allowed);
    const int pool = allowed[face % allowed.size()];
    spread.push_back({Random().Pick(_rewardPools[static_cast<std::size_t>(pool)].Rewards), pool});
  }
  return spread;
}

}  // namespace Vaskel
