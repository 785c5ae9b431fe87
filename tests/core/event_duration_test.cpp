/*
 * Checks when recurring and fixed event windows are open, how much time they have left and which
 * id a run gets. Windows are read from JSON, the fake clock is moved to a moment, and the window
 * is asked. The clock stays at the last moment tried, so the checks after a table depend on the
 * order of its rows.
 */
#include "core/time/event_duration.h"

#include "engine/content/json.h"
#include "support/engine_test.h"

namespace Vaskel {
namespace {

// From "2025-01-10 18:00".
DateTime Moment(std::string text) {
  // Puts a "T" in place of the space at position 10 and adds seconds and milliseconds, giving
  // "2025-01-10T18:00:00.000".
  return Calendar::FromText(text.replace(10, 1, "T") + ":00.000").value();
}

EventDuration Window(std::string_view json) {
  return EventDuration::Read(Json::Parse(json, "window.json"));
}

class EventDurationTest : public EngineTest {
 protected:
  void ExpectOpen(const EventDuration& window, std::initializer_list<std::pair<const char*, bool>> moments) {
    for (const auto& [moment, isOpen] : moments) {
      _ports.Clock.Set(Moment(moment));
      EXPECT_EQ(window.IsAvailable(), isOpen) << moment;
    }
  }
};

TEST(Calendar, CountsIsoWeeksAndMonthsOverTheirEdges) {
  // A week belongs to the year that holds its Thursday, so 3 January 2021 is still in week 53 of
  // 2020, and 30 December 2024 is already in week 1 of 2025.
  EXPECT_EQ(Calendar::IsoWeek(Moment("2021-01-03 23:59")), 53);
  EXPECT_EQ(Calendar::IsoWeek(Moment("2021-01-04 00:00")), 1);
  EXPECT_EQ(Calendar::IsoWeek(Moment("2024-12-30 00:00")), 1);
  // A day the target month lacks becomes its last one: 31 January gives 29 February in a leap
  // year.
  EXPECT_EQ(Calendar::AddMonths(Moment("2024-01-31 08:30"), 1), Moment("2024-02-29 08:30"));
  EXPECT_EQ(Calendar::AddMonths(Moment("2024-01-31 08:30"), -2), Moment("2023-11-30 08:30"));
}

// 10 January 2025 is a Friday of week 2.
TEST_F(EventDurationTest, AWeeklyWindowRunsOverTheWeekend) {
  const auto window =
      Window(R"({"start": {"on": "Friday", "hour": 18}, "end": {"on": "Monday", "hour": 10}})");
  // The start belongs to the window and the end does not: it is open at 18:00 sharp and closed at
  // 10:00 sharp.
  ExpectOpen(window, {{"2025-01-10 17:59", false},
                      {"2025-01-10 18:00", true},
                      {"2025-01-12 03:00", true},
                      {"2025-01-13 09:59", true},
                      {"2025-01-13 10:00", false},
                      {"2025-01-15 09:00", false}});
  EXPECT_EQ(window.GetTimeLeft().Left, 0ms);
  EXPECT_EQ(window.GetTimeLeft().EndAt, Calendar::kMinDateTime);
  // Between runs the id is still that of the last start day, the 10th.
  EXPECT_EQ(window.UniqueLiveID("road"), "road_10");

  _ports.Clock.Set(Moment("2025-01-11 12:30"));
  const auto [left, startedAt, endAt] = window.GetTimeLeft();
  // 11 h 30 min are left of Saturday, then 24 h of Sunday and 10 h of Monday.
  EXPECT_EQ(left, 45h + 30min);
  EXPECT_EQ(startedAt, Moment("2025-01-10 18:00"));
  EXPECT_EQ(endAt, Moment("2025-01-13 10:00"));

  _ports.Clock.Set(Moment("2025-01-17 00:00"));
  EXPECT_EQ(window.UniqueLiveID("road"), "road_17") << "It changes at midnight, before the window opens";
}

TEST_F(EventDurationTest, AWindowOfEverySecondWeekClosesWhenTheShiftedWeekTurns) {
  // 10 January is in week 2 and 17 January in week 3; with weekIndex 1 the odd weeks run. The week
  // turns on Monday at 08:00, the hour of the start, and that ends the run 28 hours before the
  // Tuesday noon in the JSON.
  ExpectOpen(Window(R"({"everyWeeks": 2, "weekIndex": 1,
                        "start": {"on": "Friday", "hour": 8}, "end": {"on": "Tuesday", "hour": 12}})"),
             {{"2025-01-10 12:00", false},
              {"2025-01-17 12:00", true},
              {"2025-01-20 07:59", true},
              {"2025-01-20 08:00", false}});
}

TEST_F(EventDurationTest, TellsTheDaysOnWhichARunBegins) {
  const auto everySecondWeek = Window(R"({"everyWeeks": 2, "weekIndex": 1,
                                         "start": {"on": "Friday", "hour": 8}, "end": {"on": "Tuesday"}})");
  const auto yearly = Window(R"({"start": {"month": 12, "day": 20}, "end": {"month": 1, "day": 5}})");
  // The moments are midnights, before the 08:00 start, because the day alone counts. 31 January is
  // the Friday of week 5, odd again, while the 18th lies inside a run but does not begin one.
  const struct {
    const EventDuration& Window;
    const char* Day;
    bool Begins;
  } kCases[] = {{everySecondWeek, "2025-01-17 00:00", true},  {everySecondWeek, "2025-01-10 00:00", false},
                {everySecondWeek, "2025-01-18 00:00", false}, {everySecondWeek, "2025-01-31 00:00", true},
                {yearly, "2025-12-20 00:00", true},           {yearly, "2031-12-20 00:00", true},
                {yearly, "2025-12-21 00:00", false}};
  for (const auto& [window, day, begins] : kCases) EXPECT_EQ(window.BeginsOn(Moment(day)), begins) << day;
}

TEST_F(EventDurationTest, AFixedWindowRunsOverTheNewYear) {
  const auto window = Window(R"({"start": {"month": 12, "day": 20}, "end": {"month": 1, "day": 5}})");
  // Unlike a weekly window, this one is still closed at the very minute it starts. The moment
  // inside the window comes last, so that the clock is there for the 48 hours and the id below.
  ExpectOpen(window, {{"2025-12-10 12:00", false},
                      {"2025-12-20 00:00", false},
                      {"2025-12-20 00:01", true},
                      {"2026-01-05 00:00", false},
                      {"2026-02-10 00:00", false},
                      {"2026-01-03 00:00", true}});
  EXPECT_EQ(window.GetTimeLeft().Left, 48h);
  // The id keeps the year in which the run started, although the clock is already in 2026.
  EXPECT_EQ(window.UniqueLiveID("road"), "road_2025_12_20");

  // 29 February is missing in most years, so a fixed window may not start on it.
  EXPECT_THROW(Window(R"({"start": {"month": 2, "day": 29}, "end": {"month": 3, "day": 5}})"), ContentError);
}

}  // namespace
}  // namespace Vaskel
