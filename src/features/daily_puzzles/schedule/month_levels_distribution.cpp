/*
 * Writes a month's schedule as text for the log, one line for each day, with ShapeNames joining
 * the names of a level's stages.
 */
#include "features/daily_puzzles/schedule/month_levels_distribution.h"

#include <fmt/format.h>

#include "board/blueprint/shape_blueprint.h"
#include "core/tools/debug_log.h"

namespace Vaskel {

// Days are numbered from 1, as on the calendar.
void MonthLevelsDistribution::Log() const {
  std::string text;
  int day = 0;
  for (const LevelData& level : DailyLevels) text += fmt::format("Day {}: {}\n", ++day, ShapeNames(level));
  DebugLog::CyanText(text);
}

std::string ShapeNames(const LevelData& level) {
  std::string names;
  for (const LevelStageConfiguration& stage : level.Stages) {
    names += (names.empty() ? "" : " ") + stage.Shape->Name;
  }
  return names;
}

}  // namespace Vaskel
