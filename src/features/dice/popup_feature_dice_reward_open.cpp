/*
 * Presents the rewards that FeatureDiceSystem has gathered from throws, and claims them on the
 * press.
 */
#include "features/dice/popup_feature_dice_reward_open.h"

#include "core/services/game_service_locator.h"
#include "economy/reward_displays/chest_visual_prop.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "features/dice/feature_dice_system.h"

namespace Vaskel {

void PopupFeatureDiceRewardOpen::OnBuild() {
  RewardsOpenPopup::OnBuild();
  _titleText->SetTerm("Dice/Title");
  const Sprite& die = GetSprite("icons/die");
  _chest->SetPictures(&die, &die);
}

void PopupFeatureDiceRewardOpen::Setup() {
  Present(Get<FeatureDiceSystem>().CachedCurrentThrowRewards());
}

Task<> PopupFeatureDiceRewardOpen::OnClaimPress() {
  // Claimed before the base class goes on, from the same collection that the system claims on
  // quitting, so a quit after this finds nothing left to pay twice.
  Get<FeatureDiceSystem>().CachedCurrentThrowRewards().ClaimAllAndClear(_visualRewardsSources);
  return RewardsOpenPopup::OnClaimPress();
}

}  // namespace Vaskel
