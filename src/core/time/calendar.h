// Dates on the device's local calendar. A date is a DateTime at midnight.
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "engine/base/time.h"

namespace Vaskel::inline Tools::Calendar {

// Stands for "never".
inline constexpr DateTime kMinDateTime = std::chrono::local_days(1y / 1 / 1);
// The last second that ToText writes in its four-digit years.
inline constexpr DateTime kMaxDateTime =
    std::chrono::local_days(9999y / 12 / 31) + std::chrono::seconds(86'399);
// The nearest time from kMinDateTime to kMaxDateTime: what a saved time is kept to, so that it reads back.
inline DateTime WithinRange(DateTime time) {
  return std::clamp(time, kMinDateTime, kMaxDateTime);
}

// Months and days count from 1. A day past the month's end runs on into the next month.
DateTime MakeDate(int year, int month, int day);
DateTime DateOf(DateTime time);
DateTime Today();

int Year(DateTime time);
int Month(DateTime time);
int DayOfMonth(DateTime time);
// 1 to 366.
int DayOfYear(DateTime time);
std::chrono::weekday DayOfWeek(DateTime time);
int Hour(DateTime time);
// 1 to 53. Weeks begin on Monday, and week 1 holds the year's first Thursday.
int IsoWeek(DateTime time);
int DaysInMonth(int year, int month);

// Keeps the time of day, and the day of the month as far as the new month has it.
DateTime AddMonths(DateTime time, int months);

// "2025-03-05T14:07:09.042", in every locale.
std::string ToText(DateTime time);
std::optional<DateTime> FromText(std::string_view text);

}  // namespace Vaskel::inline Tools::Calendar
