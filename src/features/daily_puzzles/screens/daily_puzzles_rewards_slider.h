// The bar of a month's completed days, with its chests.
#pragma once

#include <span>
#include <vector>

#include "core/time/calendar.h"
#include "engine/scene/node.h"

namespace pluck {
class Label;
}

namespace Vaskel {

namespace kit {
class BarWidget;
}

class ChestDetailsTooltip;
class DailyPuzzlesRewardsStage;
struct DailyPuzzlesStageInfo;

class DailyPuzzlesRewardsSlider : public Component {
 public:
  explicit DailyPuzzlesRewardsSlider(ChestDetailsTooltip& tooltip) : _tooltip(tooltip) {}

  // The chests stand at even distances, whatever their days. The bar is full when the month is.
  static float BarValue(std::span<const DailyPuzzlesStageInfo> stages, int completedDays, int daysInMonth);

  // The count of days won, which stands on its upper edge.
  const Node& Progress() const { return *_progressPill; }

  // Shows the system's current month.
  void Setup();
  void OnChestTap(const DailyPuzzlesRewardsStage& stage, int stageIndex);
  void ShowChestDetails(const DailyPuzzlesRewardsStage& stage, int stageIndex);

 protected:
  void OnBuild() override;
  void OnEnable() override;

 private:
  void AddChests(int count);

  ChestDetailsTooltip& _tooltip;
  kit::BarWidget* _slider = nullptr;
  Label* _progress = nullptr;
  Node* _progressPill = nullptr;
  std::vector<DailyPuzzlesRewardsStage*> _stages;
  DateTime _shownMonth;
  int _cachedReachedStageIndex = -1;
};

}  // namespace Vaskel
