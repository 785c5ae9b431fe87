// What the daily puzzles' widgets share of their look.
#pragma once

#include <string>

#include "core/time/calendar.h"
#include "engine/base/math.h"

namespace Vaskel::DailyLook {

// For letters on ivory, and round white letters.
inline constexpr Color kInk = Color::Hex(0x125763);
inline constexpr Color kLine = Color::Hex(0x08505A);

// The sprite that stands for the date's month.
inline std::string EmblemOf(DateTime date) {
  return "daily/month_" + std::to_string(Calendar::Month(date));
}

}  // namespace Vaskel::DailyLook
