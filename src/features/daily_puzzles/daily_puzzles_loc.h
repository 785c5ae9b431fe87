// The calendar's dates in the player's language.
#pragma once

#include <string>

#include "core/time/calendar.h"

namespace Vaskel::DailyPuzzlesLoc {

// "MAR 10".
std::string GetShortMonthDay(DateTime day);
// "Play MAR 10".
std::string GetPlayDay(DateTime day);
// "March 2027".
std::string GetMonthLongName(DateTime day);

}  // namespace Vaskel::DailyPuzzlesLoc
