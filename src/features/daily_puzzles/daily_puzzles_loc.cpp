/*
 * Turns calendar dates into text for the player. The month selects a translation key, and for the
 * short date a translated template places the month and the day.
 */
#include "features/daily_puzzles/daily_puzzles_loc.h"

#include <fmt/format.h>

#include <array>

#include "engine/localization/localization.h"

namespace Vaskel::DailyPuzzlesLoc {
namespace {

using namespace std::string_literals;

// These are the ends of translation keys, so they stay in English and in calendar order.
constexpr std::array MonthsKeys{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array MonthsNames{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string GetShortMonthDay(DateTime day) {
  // Months count from 1 and the array from 0: March is 3, takes index 2 and asks for
  // Daily/month_MAR.
  return Translate("Daily/Date",
                   {{"MONTH", Translate("Daily/month_"s + MonthsKeys[Calendar::Month(day) - 1])},
                    {"DAY", std::to_string(Calendar::DayOfMonth(day))}});
}

std::string GetPlayDay(DateTime day) {
  return Translate("Daily/PlayDate", {{"DATE", GetShortMonthDay(day)}});
}

std::string GetMonthLongName(DateTime day) {
  // Here the order is fixed in code, month and then year, whatever the language.
  return fmt::format("{} {}", Translate("Daily/"s + MonthsNames[Calendar::Month(day) - 1]),
                     Calendar::Year(day));
}

}  // namespace Vaskel::DailyPuzzlesLoc
