// The row of cups on the league view. A tap on one claims its chest, or tells what is in it.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Vaskel {

class ChestDetailsTooltip;
class LeagueRankUpRewardItem;

class LeagueRankUpRewardsDisplayer : public Component {
 public:
  explicit LeagueRankUpRewardsDisplayer(ChestDetailsTooltip& tooltip) : _tooltip(tooltip) {}

  void OnShow();
  void RefreshVisuals();
  Task<> OnCupPress(LeagueRankUpRewardItem& item, int stageIndex);
  void ShowChestDetails(const LeagueRankUpRewardItem& item, int stageIndex);

 protected:
  void OnCreate() override;

 private:
  ChestDetailsTooltip& _tooltip;
  // By tier.
  std::vector<LeagueRankUpRewardItem*> _rewardItems;
};

}  // namespace Vaskel
