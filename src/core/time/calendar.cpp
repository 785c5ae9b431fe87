/*
 * Takes local times apart into calendar fields, builds them up again, and turns them into text and
 * back. Most functions split a time at midnight, into a date and the time of day left over, and
 * MakeDate gives the midnight that a date starts from. FromText reads the date by fixed positions,
 * so its checks and the format in ToText must change together.
 */
#include "core/time/calendar.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/tools/extentions.h"
#include "core/tools/text_parsing.h"

namespace Vaskel::inline Tools::Calendar {
namespace {

using std::chrono::days;
using std::chrono::floor;

std::chrono::year_month_day Civil(DateTime time) {
  // Floor rounds towards the past, so 23:00 on 31 December 1969 stays on that day instead of
  // moving to 1 January.
  return std::chrono::year_month_day(floor<days>(time));
}

}  // namespace

DateTime MakeDate(int year, int month, int day) {
  // The day is added to the first of the month, so one past the month's end rolls over: 32 January
  // is 1 February. The month itself must be 1 to 12.
  return std::chrono::local_days(std::chrono::year(year) / month / 1) + days(day - 1);
}

DateTime DateOf(DateTime time) {
  return floor<days>(time);
}

DateTime Today() {
  return DateOf(Time::Now());
}

int Year(DateTime time) {
  return static_cast<int>(Civil(time).year());
}

int Month(DateTime time) {
  return static_cast<int>(static_cast<unsigned>(Civil(time).month()));
}

int DayOfMonth(DateTime time) {
  return static_cast<int>(static_cast<unsigned>(Civil(time).day()));
}

int DayOfYear(DateTime time) {
  // Whole days since 1 January, counted from 1: 18:00 on 1 January gives 0 + 1.
  return static_cast<int>((time - MakeDate(Year(time), 1, 1)) / days(1)) + 1;
}

std::chrono::weekday DayOfWeek(DateTime time) {
  return std::chrono::weekday(floor<days>(time));
}

int Hour(DateTime time) {
  return static_cast<int>((time - DateOf(time)) / 1h);
}

// A week belongs to the year of its Thursday.
int IsoWeek(DateTime time) {
  // Subtracting weekdays gives 0 to 6 days, with Sunday as 6, so this is the Thursday of a week
  // that starts on Monday. Sunday 1 January 2023 goes back 6 days and forward 3, to 29 December
  // 2022, day 363, which makes week 52.
  const DateTime thursday = time - (DayOfWeek(time) - std::chrono::Monday) + days(3);
  return (DayOfYear(thursday) - 1) / 7 + 1;
}

int DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

DateTime AddMonths(DateTime time, int months) {
  // Adding months keeps the day, which can give a date such as 31 February, so only the year and
  // month are used from it.
  const auto moved = Civil(time) + std::chrono::months(months);
  const int year = static_cast<int>(moved.year());
  const int month = static_cast<int>(static_cast<unsigned>(moved.month()));
  // Limits the day to the new month's length: 31 January 2024 plus one month is 29 February, at
  // the same time of day.
  return MakeDate(year, month, std::min(DayOfMonth(time), DaysInMonth(year, month))) + (time - DateOf(time));
}

std::string ToText(DateTime time) {
  const std::chrono::hh_mm_ss clock(time - DateOf(time));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", Year(time), Month(time), DayOfMonth(time),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

std::optional<DateTime> FromText(std::string_view text) {
  constexpr std::size_t kDateLength = std::string_view("yyyy-MM-ddT").size();
  // The length is tested first, so that the fixed positions lie within the text.
  if (text.size() < kDateLength || text[4] != '-' || text[7] != '-' || text[10] != 'T') return std::nullopt;
  const int year = ParseDigits(text.substr(0, 4)).value_or(0);
  const int month = ParseDigits(text.substr(5, 2)).value_or(0);
  const int day = ParseDigits(text.substr(8, 2)).value_or(0);
  const auto timeOfDay = Extentions::TryParseDuration(text.substr(kDateLength));
  // A part that didn't parse has become 0, which is refused here as year, month or day. So is 30
  // February, which MakeDate would otherwise roll into March.
  if (!timeOfDay || year < 1 || !(std::chrono::year(year) / month / day).ok()) return std::nullopt;
  return MakeDate(year, month, day) + *timeOfDay;
}

}  // namespace Vaskel::inline Tools::Calendar
