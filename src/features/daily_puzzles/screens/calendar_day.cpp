/*
 * Builds all the looks a day can have once, in OnBuild, and lets Set switch them on and off for
 * the day it is given. A cell can therefore be reused for another month without being rebuilt, but
 * Set needs the nodes that OnBuild makes. Set keeps its own copy of the day, which ShowNumber and
 * ShowStamp read. A press goes up to the CalendarWidget above the cell.
 */
#include "features/daily_puzzles/screens/calendar_day.h"

#include <array>

#include "features/daily_puzzles/screens/calendar_widget.h"
#include "features/daily_puzzles/screens/daily_look.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr TextStyle kAvailable = kit::Style::Heading.Sized(56).Colored(DailyLook::kInk);
constexpr TextStyle kLocked = kAvailable.Sized(48).Colored(Color::Hex(0xB39A72));
constexpr TextStyle kToday{.Size = 60, .Material = kit::Outlined(kit::Gold.Line)};
constexpr TextStyle kCurrent{.Size = 60, .Material = kit::Outlined(kit::Blue.Line)};
constexpr TextStyle kPlayed{.Size = 60, .Material = kit::Outlined(DailyLook::kLine)};
constexpr float kStampedNumberSize = 38;
// In degrees. Stamps are put on by hand.
constexpr std::array kStampTilts{-10.0f, 7.0f, -3.0f, 12.0f, 2.0f};

}  // namespace

void CalendarDay::OnBuild() {
  auto& button = kit::BareButton(*this, "OnButtonClick", Fill());
  button.OnClick.Subscribe(this, &CalendarDay::OnButtonClick);
  _button = &button;

  // All that is seen of the day hangs on the holder, so Set can hide it and leave the button's own
  // node in place.
  _holder = &kit::Group(button, "Holder", Fill(Insets::All(4)));
  _currentAnimation = &_holder->Add<Animation>(kit::Clips::Pulse(*_holder, 1.12f));
  kit::Picture(*_holder, Fill(Insets::All(5)), "shapes/rounded_24", Color::Hex(0xF5E4C6));
  const auto background = [this](std::string_view sprite) {
    return &kit::Picture(*_holder, Fill(), sprite).GetNode();
  };
  _bgAvailable = background("ui/tile");
  _bgPlayed = background("daily/day_played");
  _bgToday = background(kit::Gold.Of("ui/button_small"));
  _bgcurrent = background(kit::Blue.Of("ui/button_small"));

  _stamp = &kit::Picture(*_holder, Centered({9, 13}, {100, 100}), "daily/stamp").GetNode();
  // The emblem is a child of the stamp, so it tilts and hides with it.
  _emblem = &kit::Picture(*_stamp, kit::Sized(60, 60), {});
  _value = &kit::Text(*_holder, Fill(), kAvailable);
  _hardDecorator =
      &kit::Picture(*_holder, At(Anchor::TopRight, {-16, -14}, {54, 54}), "icons/flame").GetNode();
}

void CalendarDay::Set(const DayData& dayData, const DayData& currentMonthDay) {
  _data = dayData;
  // If today is the 20th and is completed, the player's current day may be the 18th, which the
  // grid marks as Available. Only this cell's copy is changed.
  if (_data.Date == currentMonthDay.Date) _data.State = DayState::Current;
  // A completed day can still be pressed, since IsOpen looks only at the state.
  _button->SetInteractable(_data.IsOpen());
  _holder->SetActive(_data.State != DayState::Hidden);
  // A hidden cell has no real date to show.
  if (_data.State == DayState::Hidden) return;

  // The state can't tell, as the player's current day is Current too.
  const bool isToday = _data.Date == Calendar::Today();
  _hardDecorator->SetActive(_data.IsHard);
  // These aren't exclusive: when today is completed, both its own background and the played one
  // are on. A locked day has none of the four and shows the plain shape beneath.
  _bgAvailable->SetActive(!_data.IsCompleted && _data.State == DayState::Available);
  _bgPlayed->SetActive(_data.IsCompleted);
  _bgToday->SetActive(isToday);
  _bgcurrent->SetActive(!isToday && !_data.IsCompleted && _data.State == DayState::Current);
  ShowNumber(isToday);
  ShowStamp();
}

void CalendarDay::ShowNumber(bool isToday) {
  // The first match wins, so today keeps its style even when it is completed, and a completed day
  // that is also the current one looks played.
  const TextStyle& style = isToday                            ? kToday
                           : _data.State == DayState::Locked  ? kLocked
                           : _data.IsCompleted                ? kPlayed
                           : _data.State == DayState::Current ? kCurrent
                                                              : kAvailable;
  _value->SetText(std::to_string(Calendar::DayOfMonth(_data.Date)));
  // A completed day's number shrinks and moves to the corner to make room for the stamp.
  _value->SetStyle(_data.IsCompleted ? style.Sized(kStampedNumberSize) : style);
  _value->GetNode().Place(_data.IsCompleted ? At(Anchor::BottomLeft, {34, 34}, {68, 56})
                                            : Fill({.Bottom = _data.IsOpen() ? 14.0f : 0.0f}));
}

void CalendarDay::ShowStamp() {
  // The tilt follows from the day of the month, so a stamp looks the same each time. The 16th
  // takes 16 % 5 = 1, which is 7 degrees.
  const float tilt = kStampTilts[Calendar::DayOfMonth(_data.Date) % kStampTilts.size()];
  _stamp->SetActive(_data.IsCompleted).SetLocalRotation(FromEuler({0, 0, tilt}));
  _emblem->SetSprite(DailyLook::EmblemOf(_data.Date));
}

void CalendarDay::SwitchCurrentFX(bool isOn) {
  isOn ? _currentAnimation->Play() : _currentAnimation->Reset();
}

// The widget is looked up at each press, so a day must sit somewhere below one.
void CalendarDay::OnButtonClick() const {
  GetNode().GetComponentInParent<CalendarWidget>()->OnDayPressed(*this);
}

}  // namespace Vaskel
