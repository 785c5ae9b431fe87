/*
 * Lays out one cup per tier and keeps the cups in step with the chests' states. A tap tries to
 * claim first, then reads the state again to decide whether to show the chest's contents, and
 * refreshes the whole row.
 */
#include "leagues/board/league_rank_up_rewards_displayer.h"

#include "core/services/game_service_locator.h"
#include "economy/reward_displays/chest_details_tooltip.h"
#include "leagues/board/league_rank_up_reward_item.h"
#include "leagues/ladder/league_controller.h"
#include "leagues/league_system.h"
#include "ui/kit/kit.h"

namespace Vaskel {

// The ladder isn't known yet while the scene is built.
void LeagueRankUpRewardsDisplayer::OnCreate() {
  kit::Frame(*this, Fill());
  LayoutGroup& row = kit::Row(*this, Fill({.Bottom = 12}), 8);
  for (int tier = 0; tier < Get<LeagueController>().Config().TierCount(); ++tier) {
    // Arrows stand only between cups: four tiers get three.
    if (tier > 0) kit::Picture(row, kit::Sized(44, 44), "glyphs/next", kit::Colors::Mist.WithAlpha(0.55f));
    _rewardItems.push_back(
        &row.GetNode().AddChild<LeagueRankUpRewardItem>("Cup", kit::Sized(186, 130), tier));
  }
}

void LeagueRankUpRewardsDisplayer::OnShow() {
  _tooltip.Hide();
  RefreshVisuals();
}

void LeagueRankUpRewardsDisplayer::RefreshVisuals() {
  int tier = 0;
  for (LeagueRankUpRewardItem* item : _rewardItems) {
    // Cups were added from tier 0 upwards, so the running count matches each cup's own stage
    // index.
    const LeagueSystem::ChestState chest = Get<LeagueSystem>().CollectedRankUpgrade(tier++);
    item->SetVisuals(chest.Collected, chest.Reached);
  }
}

Task<> LeagueRankUpRewardsDisplayer::OnCupPress(LeagueRankUpRewardItem& item, int stageIndex) {
  auto& leagues = Get<LeagueSystem>();
  co_await leagues.TryCollectRankUpgrade(stageIndex);
  const LeagueSystem::ChestState chest = leagues.CollectedRankUpgrade(stageIndex);
  // After the claim has been tried, a chest that is still unreached or uncollected gets the
  // tooltip. One that is reached and collected, now or earlier, gets none. `item` is used after
  // the wait, so it must outlive the claim.
  if (!chest.Reached || !chest.Collected) ShowChestDetails(item, stageIndex);
  RefreshVisuals();
}

void LeagueRankUpRewardsDisplayer::ShowChestDetails(const LeagueRankUpRewardItem& item, int stageIndex) {
  _tooltip.Show(Get<LeagueSystem>().GetLeagueCoinsRewardsConfig(stageIndex).RankUpgradeChestRewards,
                item.GetNode());
}

}  // namespace Vaskel
