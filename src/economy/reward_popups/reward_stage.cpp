/*
 * Builds the parts that the reward popups share and returns references to them. The screen's nodes
 * hold the parts, and each popup adds its own prop, tiles and click handlers.
 */
#include "economy/reward_popups/reward_stage.h"

#include "ui/kit/kit.h"

namespace Vaskel {

RewardStage BuildRewardStage(kit::Host screen, std::string claimName) {
  Image& dimmer = kit::Dimmer(screen);
  dimmer.SetAlpha(0.94f);
  auto& background = dimmer.GetNode().AddChild<Button>("_closeBackground", Fill());
  background.SetEnabled(false);

  // Positions are offsets from the centre. The prop spans heights -520 to -60 and the rewards -45
  // to 475, so the two don't overlap.
  Node& propSpot = kit::Group(screen, "Prop", Centered({0, -290}, {460, 460}));
  Node& rewardsArea = kit::Group(screen, "Rewards", Centered({0, 215}, {980, 520}));
  const kit::RibbonParts ribbon = kit::Ribbon(screen, Centered({0, 660}, {920, 190}), "Rewards/Title");
  kit::PopIn(ribbon.Cloth.GetNode());
  Label& description = kit::Text(screen, Centered({0, 520}, {920, 110}), kit::Style::Message.Sized(46));

  auto& claim = kit::PushButton(screen, std::move(claimName), Centered({0, -700}, {580, 180}), kit::Green,
                                "Rewards/Claim");
  kit::PopIn(claim.GetNode());
  return {background, ribbon.Title, ribbon.Cloth.GetNode(), description, propSpot, rewardsArea, claim};
}

}  // namespace Vaskel
