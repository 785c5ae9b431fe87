// The daily levels of one month.
#pragma once

#include <string>
#include <vector>

#include "core/config/level_data.h"

namespace Vaskel {

struct MonthLevelsDistribution {
  int Year = 0;
  int Month = 0;
  // The 1st comes first.
  std::vector<LevelData> DailyLevels;

  void Log() const;
};

// "boot duck owl", for the log.
std::string ShapeNames(const LevelData& level);

}  // namespace Vaskel
