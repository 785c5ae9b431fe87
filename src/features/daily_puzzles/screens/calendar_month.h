// The grid of a month's days.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "features/daily_puzzles/month_data.h"

namespace Vaskel {

class CalendarDay;

class CalendarMonth : public Component {
 public:
  void Setup(const MonthData& currentMonth, const DayData& currentDay);
  // Makes the player's current day pulse, if it lies in this month.
  void TryShowCurrentDay(const MonthData& monthData, const DayData& currentDay);

 protected:
  void OnBuild() override;

 private:
  std::array<CalendarDay*, MonthData::kCells> _days{};
  CalendarDay* _cachedCurrentDay = nullptr;
};

}  // namespace Vaskel
