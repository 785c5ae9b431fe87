/*
 * Works out when a weekly or yearly window is open and how long it has left. Read picks the Weekly
 * or Fixed alternative from JSON, and the public methods hand it to the matching overloads of
 * RunAround and IsOpen. RunAround turns the recurring rule into one dated Run near `now`, and
 * IsOpen tests `now` against that run. No result is kept: apart from BeginsOn, which is given its
 * day, the queries read the clock anew.
 */
#include "core/time/event_duration.h"

#include <fmt/format.h>

#include "engine/content/json.h"

namespace Vaskel::inline Tools {
namespace {

using std::chrono::hours;
using Weekly = EventDuration::Weekly;
using Fixed = EventDuration::Fixed;

// One dated occurrence. It may lie wholly before or after `now`, so IsOpen still has to compare.
struct Run {
  DateTime Start, End;
};

// Subtracting weekdays gives 0 to 6 days, so this is today or one of the six days before: on a
// Wednesday, with a Friday start, it goes back 5 days.
DateTime LatestStartDay(const Weekly& window, DateTime now) {
  return Calendar::DateOf(now) - (Calendar::DayOfWeek(now) - window.StartOn);
}

// The only run of the window that can hold `now`.
Run RunAround(const Weekly& window, DateTime now) {
  const DateTime startDay = LatestStartDay(window, now);
  return {startDay + hours(window.StartAtHour),
          startDay + (window.EndOn - window.StartOn) + hours(window.EndAtHour)};
}

// A `now` in an earlier month than Start belongs to last year's run. For 20 December to 5 January,
// 3 January 2026 gives a start in 2025, and the earlier end month puts the end in 2026.
Run RunAround(const Fixed& window, DateTime now) {
  const auto in = [](int year, const EventDuration::YearlyMoment& moment) {
    return Calendar::MakeDate(year, moment.Month, moment.Day) + hours(moment.Hour) +
           std::chrono::minutes(moment.Minute);
  };
  const int year = Calendar::Year(now) - (Calendar::Month(now) < window.Start.Month ? 1 : 0);
  return {in(year, window.Start), in(year + (window.End.Month < window.Start.Month ? 1 : 0), window.End)};
}

bool IsOpen(const Weekly& window, DateTime now) {
  const Run run = RunAround(window, now);
  // Moving back by the start hour lets a run pass Sunday midnight by up to that many hours and
  // still count in its first week: from Sunday 20:00, Monday 09:00 counts as Sunday 13:00. The
  // divisor must not be 0.
  const int week = Calendar::IsoWeek(now - hours(window.StartAtHour));
  return week % window.RepeatsEveryWeeks == window.WeekIndex && now >= run.Start && now < run.End;
}

bool IsOpen(const Fixed& window, DateTime now) {
  const Run run = RunAround(window, now);
  return now > run.Start && now < run.End;
}

int ReadOrZero(const Json& json, std::string_view field, int max) {
  const auto value = json.Find(field);
  return value ? value->Int(0, max) : 0;
}

// "hour" is allowed here because Read takes it from the same object.
std::chrono::weekday ReadWeekday(const Json& json) {
  json.Only({"on", "hour"});
  return json["on"].OneOf<std::chrono::weekday>({{"Monday", std::chrono::Monday},
                                                 {"Tuesday", std::chrono::Tuesday},
                                                 {"Wednesday", std::chrono::Wednesday},
                                                 {"Thursday", std::chrono::Thursday},
                                                 {"Friday", std::chrono::Friday},
                                                 {"Saturday", std::chrono::Saturday},
                                                 {"Sunday", std::chrono::Sunday}});
}

// The date must exist in every year, which 29 February doesn't.
EventDuration::YearlyMoment ReadMoment(const Json& json) {
  // A year without a leap day, so February's limit is 28.
  constexpr int kCommonYear = 2001;
  json.Only({"month", "day", "hour", "minute"});
  const int month = json["month"].Int(1, 12);
  return {.Month = month,
          .Day = json["day"].Int(1, Calendar::DaysInMonth(kCommonYear, month)),
          .Hour = ReadOrZero(json, "hour", 23),
          .Minute = ReadOrZero(json, "minute", 59)};
}

}  // namespace

EventDuration EventDuration::Read(const Json& json) {
  json.Only({"everyWeeks", "weekIndex", "start", "end"});
  const Json start = json["start"], end = json["end"];
  if (!start.Find("on")) return Fixed{ReadMoment(start), ReadMoment(end)};
  // Read before weekIndex, whose largest value depends on it: with 2, the possible remainders are
  // 0 and 1.
  const int everyWeeks = json.IntOr("everyWeeks", 1, 1);
  return Weekly{.RepeatsEveryWeeks = everyWeeks,
                .WeekIndex = ReadOrZero(json, "weekIndex", everyWeeks - 1),
                .StartOn = ReadWeekday(start),
                .StartAtHour = ReadOrZero(start, "hour", 23),
                .EndOn = ReadWeekday(end),
                .EndAtHour = ReadOrZero(end, "hour", 24)};
}

bool EventDuration::IsAvailable() const {
  return std::visit([](const auto& window) { return IsOpen(window, Time::Now()); }, _window);
}

// One reading of the clock serves the run, the test and the subtraction, so Left is above zero
// whenever the window is open.
EventDuration::TimeLeft EventDuration::GetTimeLeft() const {
  return std::visit(
      [now = Time::Now()](const auto& window) {
        const Run run = RunAround(window, now);
        return IsOpen(window, now) ? TimeLeft{run.End - now, run.Start, run.End} : TimeLeft();
      },
      _window);
}

std::string EventDuration::UniqueLiveID(std::string_view id) const {
  if (const auto* weekly = std::get_if<Weekly>(&_window)) {
    return fmt::format("{}_{}", id, Calendar::DayOfYear(LatestStartDay(*weekly, Time::Now())));
  }
  // Named by its start, so a run over the new year keeps its ID in January.
  const DateTime start = RunAround(std::get<Fixed>(_window), Time::Now()).Start;
  return fmt::format("{}_{}_{}_{}", id, Calendar::Year(start), Calendar::Month(start),
                     Calendar::DayOfMonth(start));
}

bool EventDuration::BeginsOn(DateTime day) const {
  if (const auto* weekly = std::get_if<Weekly>(&_window)) {
    return Calendar::DayOfWeek(day) == weekly->StartOn &&
           Calendar::IsoWeek(day) % weekly->RepeatsEveryWeeks == weekly->WeekIndex;
  }
  const Fixed& fixed = std::get<Fixed>(_window);
  return Calendar::Month(day) == fixed.Start.Month && Calendar::DayOfMonth(day) == fixed.Start.Day;
}

}  // namespace Vaskel::inline Tools
