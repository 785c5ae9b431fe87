/*
 * Lays out the names of the weekdays over a month's grid and passes a pressed day on to the
 * callback from the latest Setup. The days find this widget through their parents, so the month
 * between them takes no part in a press.
 */
#include "features/daily_puzzles/screens/calendar_widget.h"

#include <cmath>

#include "engine/input/input.h"
#include "features/daily_puzzles/screens/calendar_month.h"
#include "features/daily_puzzles/screens/daily_look.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

// Takes a finger that moves sideways from the day below it, so that a short swipe starts no level.
class SwipeArea : public TouchArea {
  bool Answers() const override { return true; }
  bool Steals(const Finger& finger) const override {
    // Only the sideways distance counts, so a finger that moves straight up or down stays with the
    // day.
    return std::abs(finger.Position.x - finger.StartPosition.x) > Input::SwipeThreshold();
  }
};

}  // namespace

void CalendarWidget::OnBuild() {
  constexpr float kHeaderHeight = 56;
  GetNode().Add<SwipeArea>();
  // The width is read once, as the widget is built, so it must be known by then.
  const float columnWidth = GetNode().Size().x / MonthData::kDaysInWeek;
  auto& header = kit::Row(*this, Band(Anchor::Top, -kHeaderHeight / 2, kHeaderHeight), 0);
  // Sunday comes first, to match the columns of MonthData's cells.
  for (const char* weekday : {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}) {
    kit::Term(header, kit::Sized(columnWidth, kHeaderHeight),
              kit::Style::Heading.Sized(36).Colored(DailyLook::kInk), std::string("Daily/day_") + weekday);
  }
  _currentCalendarMonth = &GetNode().AddChild<CalendarMonth>("Month", Fill({.Top = kHeaderHeight}));
}

void CalendarWidget::Setup(const MonthData& currentMonthData, const DayData& currentDay,
                           DayCallback onDayPressed) {
  _onDayPressed = std::move(onDayPressed);
  _currentCalendarMonth->Setup(currentMonthData, currentDay);
}

void CalendarWidget::OnDayPressed(const CalendarDay& day) const {
  // Until Setup has given a callback, a press does nothing. Calling an empty function would throw.
  if (_onDayPressed) _onDayPressed(day);
}

}  // namespace Vaskel
