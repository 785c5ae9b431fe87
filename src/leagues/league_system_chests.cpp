// The tiers' chests, each paid once.
#include "core/tools/text_parsing.h"
#include "leagues/league_system.h"
#include "leagues/league_system_shared.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

using league_system_parts::Leagues;
using league_system_parts::ShowChest;

}  // namespace

// The save is a comma-separated row of digits in tier order: "1,0,1" gives true, false, true. A
// piece that doesn't parse to 1 counts as unclaimed.
LeagueSystem::ClaimedRewards LeagueSystem::LoadClaimedRewards() const {
  std::vector<bool> flags;
  for (const std::string_view piece : Split(_claimedRankUpRewards.Value(), ',')) {
    if (!piece.empty()) flags.push_back(ParseInt(piece) == 1);
  }
  // Tiers that the saved row doesn't reach start as unclaimed, so the vector has one flag for each
  // configured tier.
  flags.resize(Leagues().Config().Leagues.size());
  return {.ClaimedStatus = std::move(flags), .HighestRankReached = _highestRankIndexReached};
}

void LeagueSystem::SaveClaimedRewards(const std::vector<bool>& claimedStatus) {
  std::string text;
  for (const bool claimed : claimedStatus) text.append(text.empty() ? "" : ",").append(claimed ? "1" : "0");
  _claimedRankUpRewards.Set(std::move(text));
}

LeagueSystem::ChestState LeagueSystem::CollectedRankUpgrade(int stageIndex) const {
  const auto [flags, highest] = LoadClaimedRewards();
  const auto tier = static_cast<std::size_t>(stageIndex);
  return {.Collected = tier < flags.size() && flags[tier], .Reached = highest >= stageIndex};
}

// The flag is saved in the frame in which the chest becomes owed, before any popup.
Task<bool> LeagueSystem::TryCollectRankUpgrade(int stageIndex) {
  auto [flags, highest] = LoadClaimedRewards();
  const auto tier = static_cast<std::size_t>(stageIndex);
  // A negative index turns huge in the cast and fails the bound, which must come before
  // flags[tier]. With flags 1,1,0 and a highest rank of 2, index 2 passes and index 1 doesn't.
  if (tier == 0 || tier >= flags.size() || flags[tier] || highest < stageIndex) co_return false;
  flags[tier] = true;
  SaveClaimedRewards(flags);
  const LeagueCoinsRewardsConfig& chest = GetLeagueCoinsRewardsConfig(stageIndex);
  // The popup is handed this member by reference, so the rewards outlive this coroutine if it is
  // cancelled.
  for (const auto& reward : chest.RankUpgradeChestRewards) _chest.Add(reward);
  co_await ShowChest(
      _chest, ScriptLocalization::Leagues::rank_up_rewards_title(),
      {.CustomChestSprite = chest.ChestSprite, .CustomChestOpenSprite = chest.ChestOpenSprite});
  co_return true;
}

}  // namespace Vaskel
