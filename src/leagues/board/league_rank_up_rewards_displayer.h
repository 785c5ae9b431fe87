// The row of cups on the league view. A tap on one claims its chest, or tells what is in it.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace Vaskel {

class LeagueRankUpRewardItem;
class Tooltip;

class LeagueRankUpRewardsDisplayer : public Component {
 public:
  explicit LeagueRankUpRewardsDisplayer(Tooltip& tooltip) : _tooltip(tooltip) {}

  void OnShow();
  void RefreshVisuals();
  Task<> OnCupPress(LeagueRankUpRewardItem& item, int stageIndex);
  void ShowChestDetails(const LeagueRankUpRewardItem& item, int stageIndex);

 protected:
  void OnCreate() override;

 private:
  Tooltip& _tooltip;
  // By tier.
  std::vector<LeagueRankUpRewardItem*> _rewardItems;
  Tween _tooltipSeq;
};

}  // namespace Vaskel
