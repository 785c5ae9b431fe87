/*
 * Reads what each level pays and the time thresholds for its stars, and answers from them. Read
 * demands at least three thresholds, each above the one before and the last above 1; both star
 * methods rely on that.
 */
#include "economy/rewards/level_rewards.h"

#include "core/config/content_reader.h"

namespace Vaskel {

std::shared_ptr<LevelRewardsScriptableObject> LevelRewardsScriptableObject::Read(
    const Json& json, const ContentReader& content) {
  json.Only({"everyLevel", "starsUpToTimeLeft"});
  auto rewards = std::make_shared<LevelRewardsScriptableObject>();
  rewards->_rewardEveryLevel = RemoteConfigEconomyAmount::ReadList(json["everyLevel"], content, 0);
  std::vector<float>& thresholds = rewards->_starsUpToTimeLeftPercent;
  const std::vector<Json> entries = json["starsUpToTimeLeft"].Items(3);
  for (const Json& entry : entries) {
    entry.Require(thresholds.empty() || entry.Float() > thresholds.back(), "more than the threshold before");
    thresholds.push_back(entry.Float(0));
  }
  // The comparison in GetStarsForTimeLeft is strict, so with a last threshold of exactly 1 a full
  // timer would match none and fall through to one star.
  entries.back().Require(thresholds.back() > 1, "more than 1, so that a full timer earns the most stars");
  return rewards;
}

std::vector<EconomyItemAmount> LevelRewardsScriptableObject::GetRewardsForLevel() const {
  std::vector<EconomyItemAmount> rewards;
  rewards.reserve(_rewardEveryLevel.size());
  for (const RemoteConfigEconomyAmount& reward : _rewardEveryLevel) rewards.push_back(reward.ToAmount());
  return rewards;
}

int LevelRewardsScriptableObject::GetStarsForTimeLeft(float percent) const {
  for (std::size_t i = 0; i < _starsUpToTimeLeftPercent.size(); ++i) {
    // With thresholds 0.3, 0.6 and 1.1, a share of 0.6 isn't below the second but is below the
    // third, and earns three stars.
    if (percent < _starsUpToTimeLeftPercent[i]) return static_cast<int>(i) + 1;
  }
  return 1;
}

StarThresholds LevelRewardsScriptableObject::GetStarsUpToPercentages() const {
  // Indexing is valid only because Read demands three entries.
  return {_starsUpToTimeLeftPercent[0], _starsUpToTimeLeftPercent[1], _starsUpToTimeLeftPercent[2]};
}

}  // namespace Vaskel
