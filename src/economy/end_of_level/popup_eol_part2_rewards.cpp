/*
 * Lays out the panel on which the shared rewards flow runs, and leaves the road's totals out of
 * it.
 */
#include "economy/end_of_level/popup_eol_part2_rewards.h"

#include "ui/kit/kit.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {

void PopupEOLPart2Rewards::OnBuild() {
  _needsCoinsBar = true;
  _canAddCoins = false;

  Image& panel = kit::Panel(*this, Centered({0, -470}, {940, 800}));
  ThemeSprite(panel, ThemeKey::difficulty_window_base);
  kit::PopIn(panel.GetNode());
  Image& showcase = kit::Frame(panel, Band(Anchor::Top, -305, 390, 60));
  kit::Ribbon(panel, Band(Anchor::Top, -12, 160, 170), "Rewards/Title", kit::Gold);
  BuildRewards(showcase.GetNode(), Fill({20, 20, 20, 36}));
  BuildButtons(panel.GetNode(), Band(Anchor::Bottom, 180, 170, 60));
}

Task<> PopupEOLPart2Rewards::DoDisplayFlow() {
  // The base flow clears the old tiles and ends by showing the buttons, so the new tiles have to
  // come after it.
  co_await PopupEOLRewardsBase::DoDisplayFlow();
  DisplayRewards(true);
}

// The base also hands this test to the doubling.
bool PopupEOLPart2Rewards::IsShown(const EconomyItemAmount& reward) const {
  return !reward.IsRoadTotal();
}

}  // namespace Vaskel
