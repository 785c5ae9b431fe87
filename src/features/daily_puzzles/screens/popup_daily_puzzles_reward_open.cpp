/*
 * Shows the chest that was collected last and the rewards the system holds for it, and pays them
 * out on claim. Setup only presents the rewards; they stay with the system until OnClaimPress.
 */
#include "features/daily_puzzles/screens/popup_daily_puzzles_reward_open.h"

#include "core/services/game_service_locator.h"
#include "economy/reward_displays/chest_visual_prop.h"
#include "engine/ui/label.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/daily_puzzles/daily_puzzles_system.h"

namespace Vaskel {

void PopupDailyPuzzlesRewardOpen::OnBuild() {
  RewardsOpenPopup::OnBuild();
  _titleText->SetTerm("Daily/Chest");
}

void PopupDailyPuzzlesRewardOpen::Setup() {
  const auto& puzzles = Get<DailyPuzzlesSystem>();
  // If no stage was collected, the chest keeps the pictures it has.
  if (const DailyPuzzlesStageInfo* stage = puzzles.LastCollectedStage()) {
    _chest->SetPictures(stage->ChestSprite, stage->ChestOpenSprite);
  }
  Present(puzzles.CachedCurrentLevelRewards);
}

Task<> PopupDailyPuzzlesRewardOpen::OnClaimPress() {
  // The rewards are claimed and cleared before the base popup begins its own part of the claim.
  Get<DailyPuzzlesSystem>().CachedCurrentLevelRewards.ClaimAllAndClear(_visualRewardsSources);
  return RewardsOpenPopup::OnClaimPress();
}

}  // namespace Vaskel
