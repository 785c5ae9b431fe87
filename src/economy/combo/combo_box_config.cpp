/*
 * Reads the combo's tiers from JSON and gives the tier for a level index, with remote tuning
 * filled in. Indexes beyond the list use the cycle's look and tuning, with rewards taken from the
 * list in turn.
 */
#include "economy/combo/combo_box_config.h"

#include "core/config/content_reader.h"
#include "economy/rewards/economy_item_amount.h"

namespace Vaskel {
namespace {

ComboLevelInfo ReadTier(const Json& json, const ContentReader& content) {
  const ComboTuning tuning{json["segmentDuration"].Duration(), json["matchesNeeded"].Int(1)};
  json["segmentDuration"].Require(tuning.Duration > 0s, "more than 0");
  return {content.GetAssets().Sprites.Read(json["slider"]), tuning};
}

}  // namespace

// The remote tuning is asked for once and then kept until ResetRemotes.
const ComboTuning& ComboLevelInfo::GetRemotes(int levelIndex) {
  if (!_remote) _remote = VaskelManagerProxy::RemoteConfigGetString_ComboBoxLevel(levelIndex, _tuning);
  return *_remote;
}

std::shared_ptr<ComboBoxConfigScriptableObject> ComboBoxConfigScriptableObject::Read(
    const Json& json, const ContentReader& content) {
  json.Only({"unlocksAtLevel", "tiers", "cycle"});
  auto config = std::make_shared<ComboBoxConfigScriptableObject>();
  config->UnlocksAtLevelNumber = json["unlocksAtLevel"].Int(1);
  for (const Json& tier : json["tiers"].Items(1)) {
    tier.Only({"slider", "segmentDuration", "matchesNeeded", "reward"});
    const EconomyItemAmount reward = EconomyItemAmount::Read(tier["reward"], content);
    tier["reward"].Require(reward.Key->Id == "coins" || reward.IsPowerUp(), "coins, a power-up or a booster");
    config->_levels.emplace_back(ReadTier(tier, content)).Reward = {reward.Key, reward.Value};
  }
  config->_cycleLevelInfo =
      ReadTier(json["cycle"].Only({"slider", "segmentDuration", "matchesNeeded"}), content);
  return config;
}

// With 5 tiers, index 7 takes the reward of tier 7 % 5 = 2 and the rest from the cycle. The index
// must not be negative, and the list must not be empty. A listed tier keeps its remote tuning,
// while a cycled one is a fresh copy that asks again at each call under its real index.
ComboLevelInfo ComboBoxConfigScriptableObject::GetLevelInfo(int forLevelIndex) {
  ComboLevelInfo& listed = _levels[static_cast<std::size_t>(forLevelIndex % TotalLevels())];
  ComboLevelInfo cycled = _cycleLevelInfo;
  cycled.Reward = listed.Reward;
  ComboLevelInfo& tier = forLevelIndex < TotalLevels() ? listed : cycled;
  tier.GetRemotes(forLevelIndex);
  return tier;
}

void ComboBoxConfigScriptableObject::ResetLevelRemotes() {
  // The cycle's info needs no reset, since GetLevelInfo fills remote tuning only into copies of
  // it.
  for (ComboLevelInfo& tier : _levels) tier.ResetRemotes();
}

}  // namespace Vaskel
