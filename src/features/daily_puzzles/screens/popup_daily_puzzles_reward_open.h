// One of the month's chests opens, and its rewards wait to be claimed.
#pragma once

#include "economy/reward_popups/rewards_open_popup.h"

namespace Vaskel {

class PopupDailyPuzzlesRewardOpen : public RewardsOpenPopup {
 public:
  void Setup() override;
  Task<> OnClaimPress() override;

 protected:
  void OnBuild() override;
};

}  // namespace Vaskel
