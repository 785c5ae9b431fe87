// The pools of daily stages, and the schedule that deals three of them to each day of a month.
#pragma once

#include <array>
#include <vector>

#include "core/config/remote_int.h"
#include "engine/base/time.h"
#include "features/daily_puzzles/schedule/month_levels_distribution.h"

namespace Vaskel {

class DailyPuzzlesSectionsDBScriptableObject {
 public:
  using Pool = std::vector<LevelStageConfiguration>;
  // Counted from 0.
  using HardDays = std::array<int, 2>;

  struct StageToBuild {
    const LevelStageConfiguration& Stage;
    int StageIndex;
  };

  static DailyPuzzlesSectionsDBScriptableObject Read(const Json& json, const ContentReader& content);

  // The 15th and the last day.
  static HardDays GetHardDaysForMonth(int daysInMonth);
  static HardDays GetHardDaysForMonth(DateTime date);

  std::chrono::minutes GetBaseTimeMinutes() const;
  std::chrono::seconds ComputeDuration() const { return GetBaseTimeMinutes(); }

  MonthLevelsDistribution ComputeMonthDistribution(DateTime forMonth) const;
  // Good until a day of another month is asked for.
  const LevelData& GetLevel(DateTime forDay);
  // The saved stage of the pending day's level.
  StageToBuild GetShape() const;

  // No schedule can be made until the pools are filled again.
  void Clear();
  // The pools were checked as they loaded.
  static bool CheckStage(int /*dayIndex*/, int /*stageIndex*/) { return true; }

  // The first, second and third stages, and the third stages of hard days.
  Pool AStages, BStages, CStages, CStagesHard;

 private:
  RemoteInt _baseTimeMinutes{3, ""};
  MonthLevelsDistribution _monthLevelsDistribution;
};

}  // namespace Vaskel
