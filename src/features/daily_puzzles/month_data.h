// A month's calendar as of the day on which it is made, with the saved record of its puzzles.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "features/daily_puzzles/day_data.h"

namespace Vaskel {

class MonthData {
 public:
  // Six weeks, Sunday first.
  static constexpr int kDaysInWeek = 7, kCells = 6 * kDaysInWeek;
  // For each cell: 2 completed, 1 tried, 0 neither.
  using WinsLog = std::array<int, kCells>;

  // `hardIndexes` counts the month's days from 0.
  MonthData(DateTime searchedDay, std::span<const int> hardIndexes);

  static std::string GetMonthEncodeKey(int year, int month);
  static WinsLog Load(DateTime searchMonth);
  // Raises the saved marks to the cells' own, and lowers none.
  void Save() const;

  int DaysInMonth() const;
  int CompletedDays() const;
  // The rows of the grid that hold a day.
  int Weeks() const;
  bool HasDay(DateTime day) const;

  // Only the day of the month counts.
  DayData& GetDayData(DateTime forDay) { return GetClampedDayData(Calendar::DayOfMonth(forDay)); }
  DayData& GetClampedDayData(int dayInMonthNumber) { return Days[CellOf(dayInMonthNumber)]; }
  // The latest that can still be played.
  std::optional<DayData> GetLastAvailableDayInMonth() const;

  DateTime FirstDay;
  std::array<DayData, kCells> Days;

 private:
  int CellOf(int dayInMonthNumber) const;
};

}  // namespace Vaskel
