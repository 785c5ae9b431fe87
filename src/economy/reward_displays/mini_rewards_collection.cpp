/*
 * Draws a row of square tiles, each an icon with its count in the bottom right corner.
 * MiniRewardsCollection::Set throws the old tiles away and makes a MiniReward for each entry. The
 * sizes come from the node's height, so the node must have it before OnBuild runs.
 */
#include "economy/reward_displays/mini_rewards_collection.h"

#include "core/tools/extentions.h"
#include "economy/effects/game_effect.h"
#include "ui/kit/arrangement.h"
#include "ui/kit/basics.h"

namespace Vaskel {
namespace {

// Parts of a reward's height.
constexpr float kLetterSize = 0.46f;
constexpr float kCornerInset = 0.16f;
constexpr float kGap = 0.1f;

}  // namespace

void MiniReward::OnBuild() {
  const float height = GetNode().Size().y;
  _image = &kit::Picture(*this, Fill(), {});
  // On a tile 100 high the text is of size 46 and stands 16 in from both edges.
  _amount = &kit::Text(*this, At(Anchor::BottomRight, Vec2(-1, 1) * height * kCornerInset),
                       kit::Style::Number.Sized(height * kLetterSize));
}

void MiniReward::Set(const EffectAmount& reward) {
  _image->SetSprite(reward.Key->Icon);
  _amount->SetText(std::to_string(reward.Value));
}

void MiniRewardsCollection::OnBuild() {
  _holder = &kit::Row(*this, Fill(), GetNode().Size().y * kGap).GetNode();
}

void MiniRewardsCollection::Set(const std::vector<EffectAmount>& rewards) {
  Extentions::DestroyChildren(*_holder);
  const float side = GetNode().Size().y;
  for (const EffectAmount& reward : rewards) {
    _holder->AddChild<MiniReward>("MiniReward", kit::Sized(side, side)).Set(reward);
  }
}

}  // namespace Vaskel
