/*
 * Builds a month's grid from the clock and the saved record, and writes the cells' marks back as a
 * text of one digit per cell. The constructor takes its marks from Load, and Save reads the record
 * again before it merges the two. Days are found through CellOf, so the grid and the text share
 * one numbering.
 */
#include "features/daily_puzzles/month_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "core/saved/saved_values.h"

namespace Vaskel {
namespace {

// The order matters, since Save keeps the higher of two marks.
constexpr int kTried = 1, kCompleted = 2;

PlayerString RecordOf(DateTime month) {
  return {MonthData::GetMonthEncodeKey(Calendar::Year(month), Calendar::Month(month)), ""};
}

}  // namespace

MonthData::MonthData(DateTime searchedDay, std::span<const int> hardIndexes)
    : FirstDay(Calendar::MakeDate(Calendar::Year(searchedDay), Calendar::Month(searchedDay), 1)) {
  // Set keeps the Index it finds, so this comes first. Cells outside the month get nothing more
  // and stay Hidden.
  for (int index = 0; index < kCells; ++index) Days[index].Index = index;

  const WinsLog record = Load(FirstDay);
  const DateTime today = Calendar::Today();
  for (int dayIndex = 0; dayIndex < DaysInMonth(); ++dayIndex) {
    const DateTime date = FirstDay + std::chrono::days(dayIndex);
    DayData& day = GetDayData(date);
    if (date > today) {
      day.Set(date, DayState::Locked, false, false, false);
    } else {
      day.Set(date, date == today ? DayState::Current : DayState::Available, record[day.Index] == kCompleted,
              std::ranges::count(hardIndexes, dayIndex) > 0, record[day.Index] == kTried);
    }
  }
}

std::string MonthData::GetMonthEncodeKey(int year, int month) {
  return SavedKeys::DailyMonthWins.With(year, month);
}

MonthData::WinsLog MonthData::Load(DateTime searchMonth) {
  const std::string text = RecordOf(searchMonth).Value();
  WinsLog record{};
  // A short or empty text leaves the remaining cells at 0, and so does a character that isn't a
  // digit.
  for (std::size_t i = 0; i < std::min(text.size(), record.size()); ++i) {
    if (text[i] >= '0' && text[i] <= '9') record[i] = text[i] - '0';
  }
  return record;
}

// A day's mark only ever rises. A locked day keeps what it had, since the clock may merely have been put
// back, and a grid made earlier in the run can't undo what another wrote since.
void MonthData::Save() const {
  const WinsLog saved = Load(FirstDay);
  std::string text;
  for (const DayData& day : Days) {
    const int mark = day.IsCompleted ? kCompleted : day.Tried ? kTried : 0;
    // A saved 2 outlasts a cell that is only tried, while a saved 7 counts as 0.
    const int kept = day.State != DayState::Hidden && saved[day.Index] <= kCompleted ? saved[day.Index] : 0;
    text += std::to_string(std::max(mark, kept));
  }
  RecordOf(FirstDay).Set(text);
}

int MonthData::DaysInMonth() const {
  return Calendar::DaysInMonth(Calendar::Year(FirstDay), Calendar::Month(FirstDay));
}

int MonthData::CompletedDays() const {
  return static_cast<int>(std::ranges::count_if(Days, &DayData::IsCompleted));
}

// A month of 31 days that starts on a Saturday ends in cell 36, so it takes 36 / 7 + 1 = 6 rows.
int MonthData::Weeks() const {
  return CellOf(DaysInMonth()) / kDaysInWeek + 1;
}

bool MonthData::HasDay(DateTime day) const {
  return Calendar::Year(day) == Calendar::Year(FirstDay) && Calendar::Month(day) == Calendar::Month(FirstDay);
}

// Empty when each open day is completed, or when the whole month is still locked.
std::optional<DayData> MonthData::GetLastAvailableDayInMonth() const {
  for (const DayData& day : std::views::reverse(Days)) {
    if (day.IsOpen() && !day.IsCompleted) return day;
  }
  return std::nullopt;
}

// The weekday counts from Sunday as 0. If the 1st is a Wednesday, the 15th falls in cell 3 + 15 -
// 1 = 17.
int MonthData::CellOf(int dayInMonthNumber) const {
  const int firstCell = static_cast<int>(Calendar::DayOfWeek(FirstDay).c_encoding());
  return std::clamp(firstCell + dayInMonthNumber - 1, 0, kCells - 1);
}

}  // namespace Vaskel
