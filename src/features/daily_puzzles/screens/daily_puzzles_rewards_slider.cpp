/*
 * Shows how far the current month has come and which of its chests can be collected. OnBuild makes
 * the bar and the pill with the day count; Setup reads the system's month and writes the fill, the
 * count and each chest. A tap comes back through OnChestTap, which collects the chest and runs
 * Setup again, or else shows the contents in the tooltip that the slider was given. Setup must
 * come before a tap is handled, as it keeps the month and the last reached stage that OnChestTap
 * works with.
 */
#include "features/daily_puzzles/screens/daily_puzzles_rewards_slider.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "economy/reward_displays/chest_details_tooltip.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/daily_puzzles/daily_puzzles_system.h"
#include "features/daily_puzzles/screens/daily_puzzles_rewards_stage.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

// The part of the bar before the first chest, and after the last.
constexpr float kSliderFirstOffset = 0.123f;
constexpr float kFirstChestZoom = 0.75f;

using Stages = std::span<const DailyPuzzlesStageInfo>;

float Share(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

// Of three chests the first stands at 0.123, the second at 0.5 and the third at 0.877. A single
// chest has no gap to divide, so Share gives 0 and it stands at the first offset.
float PlaceOnBar(int stageIndex, int stageCount) {
  return Lerp(kSliderFirstOffset, 1 - kSliderFirstOffset, Share(stageIndex, stageCount - 1));
}

// The callers use this count as an index, so the stages have to be in rising order of days.
int ReachedStages(Stages stages, int completedDays) {
  return static_cast<int>(std::ranges::count_if(
      stages, [&](const DailyPuzzlesStageInfo& stage) { return stage.DaysToComplete <= completedDays; }));
}

}  // namespace

// Finds the marks on both sides of the completed days and goes evenly between them. With chests at
// 7, 14 and 28 days, 10 completed days are 3/7 of the way from 0.123 to 0.5, so the value is about
// 0.285.
float DailyPuzzlesRewardsSlider::BarValue(Stages stages, int completedDays, int daysInMonth) {
  struct Mark {
    int Days;
    float Value;
  };
  const int count = static_cast<int>(stages.size());
  const auto markOf = [&](int index) { return Mark{stages[index].DaysToComplete, PlaceOnBar(index, count)}; };
  const int reached = ReachedStages(stages, completedDays);
  const Mark from = reached > 0 ? markOf(reached - 1) : Mark{0, 0};
  const Mark to = reached < count ? markOf(reached) : Mark{daysInMonth, 1};
  return Lerp(from.Value, to.Value, Share(completedDays - from.Days, to.Days - from.Days));
}

void DailyPuzzlesRewardsSlider::OnBuild() {
  kit::Picture(*this, Fill(), "ui/frame_daily");
  _slider = &kit::Bar(*this, Band(Anchor::Bottom, 116, 50, 44));
  _slider->Track().SetSprite("ui/bar_track_daily");
  const kit::PillParts progress = kit::Pill(*this, At(Anchor::Top, {0, 0}, {270, 70}), "icons/calendar");
  progress.Back.SetSprite("ui/pill_daily");
  _progress = &progress.Value;
  _progressPill = &progress.Root;
}

void DailyPuzzlesRewardsSlider::OnEnable() {
  _tooltip.Hide();
}

void DailyPuzzlesRewardsSlider::AddChests(int count) {
  for (int i = 0; i < count; ++i) {
    _stages.push_back(&_slider->GetNode().AddChild<DailyPuzzlesRewardsStage>(
        "Stage", At({PlaceOnBar(i, count), 0.5f}, {})));
  }
}

void DailyPuzzlesRewardsSlider::Setup() {
  const auto& puzzles = Get<DailyPuzzlesSystem>();
  const MonthData& month = puzzles.CurrentMonthData();
  const Stages stages = DailyPuzzlesSystem::Config().RewardsByStage;
  const int count = static_cast<int>(stages.size());
  const int completedDays = month.CompletedDays();
  _shownMonth = month.FirstDay;
  // It is -1 while no chest is reached, so no stage index passes the test in OnChestTap.
  _cachedReachedStageIndex = ReachedStages(stages, completedDays) - 1;
  _slider->SetValue(BarValue(stages, completedDays, month.DaysInMonth()));
  _progress->SetText(std::to_string(completedDays) + " / " + std::to_string(month.DaysInMonth()));

  // The chests are made by the first Setup and used again by later ones, so the number of stages
  // has to stay the same.
  if (_stages.empty()) AddChests(count);
  for (int i = 0; i < count; ++i) {
    const bool isCollected = puzzles.IsCollectedStage(i);
    _stages[i]->Set(
        i, stages[i].DaysToComplete, isCollected ? stages[i].ChestOpenSprite : stages[i].ChestSprite,
        Lerp(kFirstChestZoom, 1.0f, Share(i, count - 1)), i <= _cachedReachedStageIndex, isCollected);
  }
}

void DailyPuzzlesRewardsSlider::OnChestTap(const DailyPuzzlesRewardsStage& stage, int stageIndex) {
  auto& puzzles = Get<DailyPuzzlesSystem>();
  // Choosing a day of an earlier month turns the system to that month, even if no level starts.
  puzzles.SetCurrentMonth(_shownMonth);
  // The index is tested first, so the system is asked to collect only a stage that the bar shows
  // as reached.
  if (stageIndex <= _cachedReachedStageIndex && puzzles.TryCollectStage(stageIndex)) {
    _tooltip.Hide();
    Setup();
  } else {
    ShowChestDetails(stage, stageIndex);
  }
}

void DailyPuzzlesRewardsSlider::ShowChestDetails(const DailyPuzzlesRewardsStage& stage, int stageIndex) {
  PlaySound(&SoundCatalogue::UITap);
  std::vector<EconomyItemAmount> rewards;
  for (const auto& reward : DailyPuzzlesSystem::Config().RewardsByStage.at(stageIndex).Rewards) {
    rewards.push_back(reward.ToAmount());
  }
  _tooltip.Show(rewards, stage.Chest());
}

}  // namespace Vaskel
