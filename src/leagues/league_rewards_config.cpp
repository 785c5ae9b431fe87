/*
 * Builds the leagues' rewards from their JSON, with the coins by rank and the chest of each tier.
 * Tiers and ranks are known by position alone, so the order of the entries decides who is paid
 * what.
 */
#include "leagues/league_rewards_config.h"

#include "core/config/content_reader.h"
#include "leagues/ladder/league_config.h"

namespace Vaskel {

std::shared_ptr<LeagueRewardsConfigScriptableObject> LeagueRewardsConfigScriptableObject::Read(
    const Json& json, const ContentReader& content) {
  json.Only({"startingLevelNumber", "tiers"});
  auto rewards = std::make_shared<LeagueRewardsConfigScriptableObject>();
  rewards->StartingLevelNumber = RemoteConfigStartingLevelNumber::Read(json["startingLevelNumber"]);
  rewards->StarsAcc.Id = "league_stars";
  const SpriteAtlas& sprites = content.GetAssets().Sprites;
  // The ladder's number of tiers is used here, so LeagueConfig must be set by now.
  for (const Json& entry : json["tiers"].Items(content.Config().LeagueConfig->Leagues.size())) {
    entry.Only({"coinsByRank", "chest", "chestSprite", "openChestSprite"});
    // The reference holds until the next emplace_back, which may move the tiers.
    LeagueCoinsRewardsConfig& tier = rewards->RankUpgradeCoinRewards.emplace_back();
    for (const Json& coins : entry["coinsByRank"].Items())
      tier.RankUpgradeCoinRewards.push_back(coins.Int(0));
    for (const Json& reward : entry["chest"].Items()) {
      tier.RankUpgradeChestRewards.push_back(EconomyItemAmount::Read(reward, content));
    }
    // The sprites are looked up just for a chest with something in it; otherwise both pointers
    // stay null.
    if (!tier.RankUpgradeChestRewards.empty()) {
      tier.ChestSprite = &sprites.Read(entry["chestSprite"]);
      tier.ChestOpenSprite = &sprites.Read(entry["openChestSprite"]);
    }
  }
  return rewards;
}

}  // namespace Vaskel
