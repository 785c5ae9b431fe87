// Hands over what the die came up with.
#pragma once

#include "economy/reward_popups/rewards_open_popup.h"

namespace Vaskel {

class PopupFeatureDiceRewardOpen : public RewardsOpenPopup {
 public:
  void Setup() override;
  Task<> OnClaimPress() override;

 protected:
  void OnBuild() override;
};

}  // namespace Vaskel
