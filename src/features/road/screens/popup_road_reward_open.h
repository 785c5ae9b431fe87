// The chest-opening screen under the name of the live road event. The stages' prizes don't pass through it.
#pragma once

#include "economy/reward_popups/rewards_open_popup.h"

namespace Vaskel {

class PopupRoadRewardOpen : public RewardsOpenPopup {
 public:
  void Setup() override;
};

}  // namespace Vaskel
