/*
 * Makes the 42 cells of the grid once, then places and fills them again for each month that Setup
 * is given. The pulse is moved last, to the cell of the player's current day.
 */
#include "features/daily_puzzles/screens/calendar_month.h"

#include <algorithm>

#include "features/daily_puzzles/screens/calendar_day.h"

namespace Vaskel {
namespace {

// Fewer would stretch the days too far.
constexpr int kFewestRows = 5;

// The month's weeks share the page, so that a short month leaves no empty row.
Placement CellPlacement(int index, int weeks) {
  const int rows = std::max(weeks, kFewestRows);
  const Vec2 grid(MonthData::kDaysInWeek, rows);
  // Anchors count from the bottom, so the first week takes the highest row. With 5 rows, cell 0
  // spans 0.8 to 1 of the height, and cells from 35 on fall below the page, where they are hidden.
  const Vec2 corner(index % MonthData::kDaysInWeek, rows - 1 - index / MonthData::kDaysInWeek);
  return {.AnchorMin = corner / grid, .AnchorMax = (corner + 1.0f) / grid};
}

}  // namespace

void CalendarMonth::OnBuild() {
  for (CalendarDay*& day : _days) day = &GetNode().AddChild<CalendarDay>("Day");
}

void CalendarMonth::Setup(const MonthData& currentMonth, const DayData& currentDay) {
  for (const DayData& day : currentMonth.Days) {
    CalendarDay& cell = *_days[day.Index];
    cell.GetNode().Place(CellPlacement(day.Index, currentMonth.Weeks()));
    cell.Set(day, currentDay);
  }
  TryShowCurrentDay(currentMonth, currentDay);
}

void CalendarMonth::TryShowCurrentDay(const MonthData& monthData, const DayData& currentDay) {
  // The old cell is stilled first, as it may now show another day.
  if (_cachedCurrentDay) _cachedCurrentDay->SwitchCurrentFX(false);
  // The index belongs to the grid of the day's own month and would point to a wrong day in
  // another.
  _cachedCurrentDay = monthData.HasDay(currentDay.Date) ? _days[currentDay.Index] : nullptr;
  if (_cachedCurrentDay) _cachedCurrentDay->SwitchCurrentFX(true);
}

}  // namespace Vaskel
