/*
 * Shows a chest's rewards in a tooltip that closes itself after two seconds, with one tile made
 * for each reward.
 */
#include "economy/reward_displays/chest_details_tooltip.h"

#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/rewards/rewards_collection.h"
#include "engine/tween/tweens.h"
#include "onboarding/overlay/tooltip.h"

namespace Vaskel {
namespace {

constexpr Seconds kDetailsTime = 2s;
constexpr Vec2 kTileSize{150, 150};

}  // namespace

void ChestDetailsTooltip::OnBuild() {
  _tooltip = &GetNode().AddChild<Tooltip>("Tooltip", Fill());
}

void ChestDetailsTooltip::Show(std::span<const EconomyItemAmount> rewards, const Node& chest) {
  if (rewards.empty()) return;
  std::vector<Node*> tiles;
  for (const EconomyItemAmount& reward : rewards) {
    auto& tile = _tooltip->GetNode().AddChild<IconAmountReward>("Reward", Centered({}, kTileSize));
    tile.Set(reward);
    tiles.push_back(&tile.GetNode());
  }
  _tooltip->Show(tiles, chest.Position(), true, TooltipType::InstructionsUnder, {}, {}, chest.Size());
  // Stops the timer of an earlier Show, which would close this one too soon: shown again after 1.5
  // s, the tooltip would stay for only 0.5 s.
  _tooltipSeq.Kill();
  _tooltipSeq = DelayedCall(*this, kDetailsTime, [this] { Hide(); });
}

void ChestDetailsTooltip::Hide() {
  _tooltip->Hide();
}

}  // namespace Vaskel
