/*
 * Shows rewards as tiles that are revealed one after the other. Display builds them hidden on
 * pivots that GetPivots lays out, and records each entry with its tile in _loadedVisualRewards.
 * ShowCurrentAmount, GetVisualRewardSource and ClearRewards work from that list, so they find a
 * tile even before it is revealed.
 */
#include "economy/reward_displays/rewards_displayer.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "economy/reward_displays/generous_icon.h"
#include "economy/reward_displays/reward_spots.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

constexpr Seconds kTileInterval = 200ms;
constexpr Seconds kAfterDisplayTime = 1000ms;
constexpr int kIconGenerosity = 4;
constexpr float kUpdatePunch = 0.55f;
constexpr Seconds kUpdatePunchTime = 0.4s;
constexpr int kUpdateVibrato = 4;

}  // namespace

void RewardsDisplayer::OnBuild() {
  _holder = &GetNode().AddChild("Holder", Fill());
}

const std::vector<Node*>& RewardsDisplayer::GetPivots(std::size_t count) {
  std::vector<Node*>& pivots = _layouts[count];
  // Laid out from the node's size at the first request for this count; a later change of size
  // doesn't move these pivots.
  if (pivots.empty()) {
    for (const Placement& spot : RewardSpots(count, GetNode().Size())) {
      pivots.push_back(&GetNode().AddChild("Pivot", spot));
    }
  }
  return pivots;
}

// Every tile exists from the start, so that a claim or a doubling that comes early misses none.
Task<> RewardsDisplayer::Display(std::vector<Entry> rewards, RewardsDisplayOptions options) {
  ClearRewards();
  const std::vector<Node*>& pivots = GetPivots(rewards.size());
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const Entry& reward = rewards[i];
    auto& tile = _holder->AddChild<IconAmountReward>("Reward", pivots[i]->GetPlacement(), _look);
    tile.Set(reward->Key->GetPresentationAmount(reward->Value), GenerousIcon(*reward, kIconGenerosity),
             options.ShowBackFx);
    tile.GetNode().SetActive(false);
    _loadedVisualRewards.push_back({reward, tile});
    // The pivot is handed out, not the tile, because ClearRewards destroys tiles and leaves pivots
    // standing.
    if (options.VisualRewardsSources) (*options.VisualRewardsSources)[reward] = *pivots[i];
  }

  // Goes through a copy, since ClearRewards or another Display may replace the list while this one
  // waits, which would invalidate the iterators.
  for (const VisualReward& shown : std::vector(_loadedVisualRewards)) {
    if (shown.Tile && !shown.Tile->GetNode().IsDestroyPending()) {
      shown.Tile->GetNode().SetActive(true);
      if (options.PresentFromPosition) {
        shown.Tile->PresentFrom(*options.PresentFromPosition);
        if (!options.ShowForLose) PlaySound(&SoundCatalogue::UIPresentSmallReward);
      }
    }
    // Waited after the last tile too, and for tiles that are gone: three rewards take 3 * 200 +
    // 1000 = 1600 ms.
    co_await Delay(kTileInterval);
  }
  co_await Delay(kAfterDisplayTime);
}

void RewardsDisplayer::ShowCurrentAmount(const Entry& economyItem, Seconds delay) {
  const auto shown = std::ranges::find(_loadedVisualRewards, economyItem, &VisualReward::Reward);
  if (shown == _loadedVisualRewards.end() || !shown->Tile) return;
  IconAmountReward& tile = *shown->Tile;
  DelayedCall(tile, delay, [&tile, economyItem] {
    // The amount is read when the delay is over, so changes made meanwhile are shown.
    tile.Set(economyItem->Key->GetPresentationAmount(economyItem->Value), nullptr, true);
    // A running tween is ended and the scale put back to 1, or a punch on top of another would
    // start from a distorted size.
    KillTweens(tile.GetNode());
    TweenPunchScale(tile.GetNode().SetLocalScale(1), Vec3(kUpdatePunch), kUpdatePunchTime, kUpdateVibrato);
    PlaySound(&SoundCatalogue::UIPresentSmallReward);
  });
}

Node* RewardsDisplayer::GetVisualRewardSource(const EconomySourceIntDataSO& economyItem) const {
  for (const auto& [reward, tile] : _loadedVisualRewards) {
    if (reward->Key == &economyItem && tile) return &tile->GetNode();
  }
  return nullptr;
}

void RewardsDisplayer::ClearRewards() {
  // The list is emptied before the first tile is destroyed, so nothing can look up a tile that is
  // on its way out.
  for (const VisualReward& shown : std::exchange(_loadedVisualRewards, {})) {
    if (shown.Tile) shown.Tile->GetNode().Destroy();
  }
}

}  // namespace Vaskel
