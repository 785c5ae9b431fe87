// The calendar's dates in the player's language.
#pragma once

#include <string>

#include "core/time/calendar.h"

namespace Vaskel::DailyPuzzlesLoc {

// "MAR 10", or "10 MARS": each language puts the day where it goes.
std::string GetShortMonthDay(DateTime day);
// "Play MAR 10", "Jouer le 10 MARS".
std::string GetPlayDay(DateTime day);
// "March 2027".
std::string GetMonthLongName(DateTime day);

}  // namespace Vaskel::DailyPuzzlesLoc
