// The calendar of the daily puzzles: a month's days, its chests, and the button that plays the current day.
#pragma once

#include "engine/tween/tween.h"
#include "features/daily_puzzles/day_data.h"
#include "ui/screens/base_menu_screen.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class CalendarDay;
class CalendarWidget;
class DailyPuzzlesRewardsSlider;
class SwipeDetection;

class ScreenDailyPuzzles : public BaseMenuScreen {
 public:
  void SetupForMonth(DateTime dayOfMonth);
  void OnDayPressed(const CalendarDay& day);
  void AttemptLevelStart(const DayData& day);
  void OnPlayCurrentPressed() { AttemptLevelStart(_cachedCurrentDay); }
  void OnButtonHomePress();
  // To the month before and the month after, within the year, or from January back to December.
  void OnCalendarSwipeRight() { TurnPage(-1); }
  void OnCalendarSwipeLeft() { TurnPage(1); }
  void AnimateChangeMonth();

  Node& PlayButton() const { return *_playButton; }
  // What a lesson about the calendar speaks of: the month's days, its chests, and the way home.
  std::vector<Handle<const Node>> Contents() const;

 protected:
  void OnBuild() override;
  void OnShowScreen() override;
  void OnActivateOnTop() override;
  void OnDeactivated() override;

 private:
  void OnUpdate() override;
  void BuildPage(Node& parent);
  void ShowToday();
  void TurnPage(int months);
  bool CanShow(DateTime dayOfMonth) const;
  bool IsLeaving() const;

  CalendarWidget* _calendarWidget = nullptr;
  DailyPuzzlesRewardsSlider* _rewardsSlider = nullptr;
  SwipeDetection* _swipes = nullptr;
  Node *_page = nullptr, *_homeButton = nullptr, *_playButton = nullptr, *_buttonLeft = nullptr,
       *_buttonRight = nullptr;
  Label *_playButtonLabel = nullptr, *_monthTitle = nullptr;
  Image* _monthEmblem = nullptr;

  DayData _cachedCurrentDay;
  DateTime _today, _shownMonth;
  Tween _pagePunch;
};

}  // namespace Vaskel
