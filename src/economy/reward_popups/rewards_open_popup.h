// Base of the screens on which a timed feature's rewards fly out of a chest and wait to be claimed.
#pragma once

#include <vector>

#include "economy/rewards/rewards_collection.h"
#include "ui/screens/base_menu_screen.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class ChestVisualProp;

// The feature keeps its rewards in an OwedRewards. A variant presents them in Setup, and in OnClaimPress
// claims them with _visualRewardsSources before it calls the base.
class RewardsOpenPopup : public BaseMenuScreen {
 public:
  // The opener's show callback.
  virtual void Setup() = 0;
  virtual Task<> Present(const RewardsCollection& rewardsCollection);
  virtual Task<> OnClaimPress();

 protected:
  // A variant may go on to give the title its own term and the chest its own pictures.
  void OnBuild() override;
  void OnClosed() override;

  Label* _titleText = nullptr;
  ChestVisualProp* _chest = nullptr;
  RewardsCollection::VisualSources _visualRewardsSources;

 private:
  Task<> ShowRewards(std::vector<RewardsCollection::Entry> rewards);

  Node* _claimButton = nullptr;
  Node* _rewardsHolder = nullptr;
  Task<> _showing;
};

}  // namespace Vaskel
