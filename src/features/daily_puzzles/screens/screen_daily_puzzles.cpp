/*
 * Runs the calendar screen: which month it shows, and how a day's level is started from it.
 * Showing the screen, a new date, a page turn and a return to the top all end in SetupForMonth,
 * which makes the month current in the system and then redraws the grid, the chests and the
 * buttons from it. A pressed day and the play button meet in AttemptLevelStart. The shown month
 * may change by paging, while the day behind the play button changes only in ShowToday.
 */
#include "features/daily_puzzles/screens/screen_daily_puzzles.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/flow/game_manager.h"
#include "core/input/swipe_detection.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "features/daily_puzzles/daily_puzzles_loc.h"
#include "features/daily_puzzles/daily_puzzles_system.h"
#include "features/daily_puzzles/screens/calendar_day.h"
#include "features/daily_puzzles/screens/calendar_widget.h"
#include "features/daily_puzzles/screens/daily_look.h"
#include "features/daily_puzzles/screens/daily_puzzles_rewards_slider.h"
#include "onboarding/onboarding_manager.h"
#include "onboarding/unlocks/daily_puzzle_lessons.h"

namespace Vaskel {
namespace {

constexpr int kMonthsInYear = 12;
constexpr float kPagePunch = 0.02f;
constexpr Seconds kPagePunchTime = 0.3s;
constexpr int kPagePunchVibrato = 4;

// Numbers the months without a gap between years, so they can be compared and counted: December
// 2024 is 24299 and January 2025 is 24300.
int MonthNumber(DateTime day) {
  return Calendar::Year(day) * kMonthsInYear + Calendar::Month(day) - 1;
}

}  // namespace

void ScreenDailyPuzzles::OnShowScreen() {
  // The day and month are set before the base screen goes on with its own showing.
  ShowToday();
  BaseMenuScreen::OnShowScreen();
}

// The shop may have hidden the calendar meanwhile, which stops the current day's pulse.
void ScreenDailyPuzzles::OnActivateOnTop() {
  BaseMenuScreen::OnActivateOnTop();
  _swipes->SetEnabled(true);
  SetupForMonth(_shownMonth);
}

void ScreenDailyPuzzles::OnDeactivated() {
  BaseMenuScreen::OnDeactivated();
  _swipes->SetEnabled(false);
}

// Midnight may pass while the calendar is open.
void ScreenDailyPuzzles::OnUpdate() {
  if (Calendar::Today() != _today) ShowToday();
}

// Returns to today's month even if another page was open, since the current day may now lie there.
void ScreenDailyPuzzles::ShowToday() {
  _today = Calendar::Today();
  _cachedCurrentDay = DailyPuzzlesSystem::GetCurrentDay();
  SetupForMonth(_today);
}

void ScreenDailyPuzzles::SetupForMonth(DateTime dayOfMonth) {
  auto& puzzles = Get<DailyPuzzlesSystem>();
  _shownMonth = dayOfMonth;
  // This has to come before the grid and the slider are set up, as both show the system's current
  // month.
  puzzles.SetCurrentMonth(dayOfMonth);
  _calendarWidget->Setup(puzzles.CurrentMonthData(), _cachedCurrentDay,
                         [this](const CalendarDay& day) { OnDayPressed(day); });
  _rewardsSlider->Setup();

  // The play button belongs to the current day, not to the shown month, so it stays the same when
  // the page is turned.
  _playButton->SetActive(_cachedCurrentDay.IsOpen());
  _playButtonLabel->SetText(DailyPuzzlesLoc::GetPlayDay(_cachedCurrentDay.Date));
  _monthTitle->SetText(DailyPuzzlesLoc::GetMonthLongName(dayOfMonth));
  _monthEmblem->SetSprite(DailyLook::EmblemOf(dayOfMonth));
  _buttonLeft->SetActive(CanShow(Calendar::AddMonths(dayOfMonth, -1)));
  _buttonRight->SetActive(CanShow(Calendar::AddMonths(dayOfMonth, 1)));
}

// This year's months, and in January December too, whose chests the last days of the year may have reached.
bool ScreenDailyPuzzles::CanShow(DateTime dayOfMonth) const {
  const int january = Calendar::Year(_today) * kMonthsInYear;
  const int month = MonthNumber(dayOfMonth);
  // In March 2025 the lower bound is the smaller of 24300 and 24301, so the pages go from January
  // to December. In January 2025 it is the smaller of 24300 and 24299, which adds December 2024.
  return month >= std::min(january, MonthNumber(_today) - 1) && month < january + kMonthsInYear;
}

void ScreenDailyPuzzles::TurnPage(int months) {
  const DateTime month = Calendar::AddMonths(_shownMonth, months);
  // The arrows are hidden at the ends, but a swipe can still ask for a month beyond them.
  if (!CanShow(month)) return;
  SetupForMonth(month);
  AnimateChangeMonth();
}

void ScreenDailyPuzzles::AnimateChangeMonth() {
  PlaySound(&SoundCatalogue::UISwooshSlide);
  // A punch cut off midway leaves the page at an odd scale, so the scale goes back to 1 before the
  // next one starts from it.
  _pagePunch.Kill();
  _pagePunch = TweenPunchScale(_page->SetLocalScale(1), Vec3(kPagePunch), kPagePunchTime, kPagePunchVibrato);
}

void ScreenDailyPuzzles::OnDayPressed(const CalendarDay& day) {
  // While the lesson step is in progress, a press on a day does nothing. The play button does not
  // pass through here and still works.
  if (Get<OnboardingManager>().GetStep<OnboardingStepDoDailyPuzzle>()->InProgress()) return;
  if (day.Data().IsOpen()) AttemptLevelStart(day.Data());
}

void ScreenDailyPuzzles::AttemptLevelStart(const DayData& day) {
  if (day.IsCompleted || IsLeaving()) return;
  // The pending day and the game mode are set before the game manager is asked to start the level.
  Get<DailyPuzzlesSystem>().SetPendingDay(day.Date);
  _stateMachine->GameMode.Set(GameMode::DailyPuzzle);
  GameActionsFlags::PlayDailyPuzzlePress().Invoke();
  _gameManager->OnUserStartCurrentLevel();
}

void ScreenDailyPuzzles::OnButtonHomePress() {
  if (!IsLeaving()) _stateMachine->GoToState(_stateMachine->Menu);
}

// It stays on the screen for a few frames after a level or the way home was asked for.
bool ScreenDailyPuzzles::IsLeaving() const {
  return !_stateMachine->IsStayingIn(_stateMachine->Menu) &&
         !_stateMachine->IsStayingIn(_stateMachine->GameEnded);
}

std::vector<Handle<const Node>> ScreenDailyPuzzles::Contents() const {
  return {*_page, _rewardsSlider->GetNode(), _rewardsSlider->Progress(), *_homeButton};
}

}  // namespace Vaskel
