/*
 * Shows rewards flying out of a chest, then offers the claim button. Present restarts the chest
 * and runs ShowRewards, which places hidden tiles, records them as sources for the claim and
 * presents them in turn. OnClaimPress only hides the button and closes the screen after a delay;
 * the paying is left to the variant.
 */
#include "economy/reward_popups/rewards_open_popup.h"

#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "economy/reward_displays/chest_visual_prop.h"
#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/reward_displays/reward_spots.h"
#include "economy/reward_popups/reward_stage.h"
#include "ui/bars/top_bar.h"

namespace Vaskel {
namespace {

constexpr Seconds kLidTime = 100ms;
constexpr Seconds kTileInterval = 350ms;
constexpr Seconds kFlightTime = 1000ms;

}  // namespace

void RewardsOpenPopup::OnBuild() {
  _pauseTutorial = true;
  const RewardStage stage = BuildRewardStage(*this, "OnClaimPress");
  _titleText = &stage.Title;
  _chest = &stage.PropSpot.AddChild<ChestVisualProp>(
      "Chest", Fill(), "icons/chest_gold", "icons/chest_open_gold", ChestVisualProp::Entrance::AtOnce);
  _rewardsHolder = &stage.RewardsArea;
  _claimButton = &stage.Claim.GetNode();
  stage.Claim.OnClick.Subscribe(this, &RewardsOpenPopup::OnClaimPress);
  SetBackButton(stage.Claim);
}

Task<> RewardsOpenPopup::Present(const RewardsCollection& rewardsCollection) {
  // Has to come first: ShowRewards destroys the tiles that a show still under way would go on to
  // present.
  _showing.Cancel();
  _claimButton->SetActive(false);
  _chest->GetNode().SetActive(false).SetActive(true);
  // The task is kept as well as returned, so that a new Present or OnClosed can cancel what the
  // caller awaits.
  return _showing = ShowRewards(rewardsCollection.Items());
}

Task<> RewardsOpenPopup::ShowRewards(std::vector<RewardsCollection::Entry> rewards) {
  PlaySound(&SoundCatalogue::ChestOpen);
  _visualRewardsSources.clear();
  Extentions::DestroyChildren(*_rewardsHolder);

  const std::vector<Placement> spots = RewardSpots(rewards.size(), _rewardsHolder->Size());
  std::vector<Handle<IconAmountReward>> tiles;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    auto& tile = _rewardsHolder->AddChild<IconAmountReward>("Reward", spots[i]);
    tile.Set(*rewards[i], true);
    // A zero scale hides the tile while its node already stands in place as a source.
    tile.Holder().SetLocalScale(0);
    tiles.emplace_back(tile);
    _visualRewardsSources[rewards[i]] = tile.GetNode();
  }

  co_await Delay(kLidTime);
  for (const auto& tile : tiles) {
    tile->PresentFrom(_chest->GetNode().Position());
    co_await Delay(kTileInterval);
  }
  // With three rewards the button comes after 100 + 3 * 350 = 1150 ms.
  _claimButton->SetActive(true);
}

Task<> RewardsOpenPopup::OnClaimPress() {
  // Hidden at once, so that it can't be pressed again during the second before the screen hides.
  _claimButton->SetActive(false);
  Get<TopBar>().ScheduleShow(true, true, false, false);
  co_await HideScreenLater(kFlightTime);
}

void RewardsOpenPopup::OnClosed() {
  _showing.Cancel();
}

}  // namespace Vaskel
