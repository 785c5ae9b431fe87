// A calendar's page: the days of the week over a month's grid. It reports which day is pressed.
#pragma once

#include <functional>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel {

class CalendarDay;
class CalendarMonth;
struct DayData;
class MonthData;

class CalendarWidget : public Component {
 public:
  using DayCallback = std::function<void(const CalendarDay&)>;

  void Setup(const MonthData& currentMonthData, const DayData& currentDay, DayCallback onDayPressed);
  void OnDayPressed(const CalendarDay& day) const;

 protected:
  void OnBuild() override;

 private:
  CalendarMonth* _currentCalendarMonth = nullptr;
  DayCallback _onDayPressed;
};

}  // namespace Vaskel
