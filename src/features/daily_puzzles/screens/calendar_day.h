// A day's button on the calendar. A completed day is stamped with its month's emblem.
#pragma once

#include "engine/scene/node.h"
#include "features/daily_puzzles/day_data.h"

namespace pluck {
class Animation;
class Button;
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class CalendarDay : public Component {
 public:
  // The player's current day shows as Current, as today does.
  void Set(const DayData& dayData, const DayData& currentMonthDay);
  void SwitchCurrentFX(bool isOn);
  void OnButtonClick() const;

  const DayData& Data() const { return _data; }

 protected:
  void OnBuild() override;

 private:
  void ShowNumber(bool isToday);
  void ShowStamp();

  DayData _data;
  Button* _button = nullptr;
  Node* _holder = nullptr;
  Node *_bgAvailable = nullptr, *_bgPlayed = nullptr, *_bgToday = nullptr, *_bgcurrent = nullptr;
  Node* _hardDecorator = nullptr;
  Node* _stamp = nullptr;
  Image* _emblem = nullptr;
  Label* _value = nullptr;
  Animation* _currentAnimation = nullptr;
};

}  // namespace Vaskel
