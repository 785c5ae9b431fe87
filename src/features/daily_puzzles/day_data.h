// One cell of a month's calendar.
#pragma once

#include "core/time/calendar.h"

namespace Vaskel {

enum class DayState { Hidden = 0, Current = 1, Available = 2, Locked = 3 };

struct DayData {
  // Its place in the grid.
  int Index = 0;
  DayState State = DayState::Hidden;
  DateTime Date = Calendar::kMinDateTime;
  bool IsHard = false;
  bool IsCompleted = false;
  bool Tried = false;

  void Set(DateTime dayTime, DayState state, bool isCompleted, bool isHard, bool isTried) {
    *this = {Index, state, dayTime, isHard, isCompleted, isTried};
  }
  void SetCompleted() { IsCompleted = true; }
  void SetTried() { Tried = true; }

  // Today, or a day before it.
  bool IsOpen() const { return State == DayState::Current || State == DayState::Available; }
};

}  // namespace Vaskel
