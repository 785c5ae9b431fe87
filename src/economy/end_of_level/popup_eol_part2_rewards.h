// What a won level earned, while the leagues are still locked. It opens below the stars, on their dimmer.
#pragma once

#include "economy/end_of_level/popup_eol_rewards_base.h"

namespace Vaskel {

class PopupEOLPart2Rewards : public PopupEOLRewardsBase {
 public:
  Task<> DoDisplayFlow() override;

 protected:
  void OnBuild() override;
  // All but the road's totals.
  bool IsShown(const EconomyItemAmount& reward) const override;
};

}  // namespace Vaskel
