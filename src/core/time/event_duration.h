// When a timed feature is open, on the device's local clock.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <variant>

#include "core/time/calendar.h"

namespace pluck {
class Json;
}

namespace Vaskel::inline Tools {

class EventDuration {
 public:
  // From an hour of one day of the week to an hour of another, in the ISO weeks whose number leaves WeekIndex
  // when it is divided by RepeatsEveryWeeks.
  struct Weekly {
    int RepeatsEveryWeeks = 1;
    int WeekIndex = 0;
    std::chrono::weekday StartOn = std::chrono::Sunday;
    int StartAtHour = 0;
    std::chrono::weekday EndOn = std::chrono::Sunday;
    int EndAtHour = 0;
  };
  struct YearlyMoment {
    int Month = 1, Day = 1, Hour = 0, Minute = 0;
  };
  // Between two dates of each year. It runs over the new year when it ends in an earlier month.
  struct Fixed {
    YearlyMoment Start, End;
  };
  struct TimeLeft {
    std::chrono::milliseconds Left{};
    DateTime StartedAt = Calendar::kMinDateTime;
    DateTime EndAt = Calendar::kMinDateTime;
  };

  EventDuration() : _window(Weekly()) {}
  EventDuration(Weekly window) : _window(window) {}
  EventDuration(Fixed window) : _window(window) {}
  // {"everyWeeks": 2, "weekIndex": 1, "start": {"on": "Friday", "hour": 18}, "end": {"on": "Monday"}}, or
  // {"start": {"month": 12, "day": 20}, "end": {"month": 1, "day": 5, "hour": 23, "minute": 59}}.
  static EventDuration Read(const Json& json);

  bool IsRepeating() const { return std::holds_alternative<Weekly>(_window); }
  bool IsAvailable() const;
  // The defaults while it is closed.
  TimeLeft GetTimeLeft() const;
  // Tells one run of the window from the next: "road_47", "road_2025_3_1".
  std::string UniqueLiveID(std::string_view id) const;
  // A run of the window begins on that date.
  bool BeginsOn(DateTime day) const;

 private:
  std::variant<Weekly, Fixed> _window;
};

}  // namespace Vaskel::inline Tools
