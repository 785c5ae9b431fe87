/*
 * Plays levels in a loop of one act, a stretch of frames and a check that the game still moves,
 * until enough wins are counted. An act closes a device sheet first, and otherwise follows a
 * lesson, plays the stage or presses the button that leads on. The acts don't report wins
 * themselves: KeepScore, subscribed to the playtest's frames, compares the current game state with
 * the previous one and counts a level when play leaves it. It also notes when the cube count last
 * fell, which the standstill check needs.
 */
#include "playtest/bot/bot.h"

#include <fmt/format.h>

#include <utility>

#include "board/shape/shape_displayer.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/touch_area.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "playtest/hand.h"
#include "playtest/look.h"
#include "playtest/playtest.h"
#include "playtest/referee.h"

namespace pluck {
namespace {

using namespace Vaskel;

// Without a cube being collected.
constexpr Seconds kLongestStandstill = 180s;
constexpr int kMostLossesInARow = 50;
constexpr std::chrono::minutes kWaitForALife{30};

constexpr std::string_view kCalendar = "ScreenDailyPuzzles";
constexpr std::string_view kTooltipButton = "TooltipManager/OnContinueButtonPress";
// In screen widths, to either side of the hand.
constexpr float kSwipeReach = 0.2f;
constexpr Seconds kSwipeTime = 0.5s;

bool IsInDailyPuzzle() {
  return Get<StateMachine>().GameMode.Value() == GameMode::DailyPuzzle;
}

class Bot : public Object {
 public:
  Bot(Playtest& playtest, Pupil pupil)
      : _playtest(playtest), _pupil(pupil), _referee(playtest), _player(playtest) {
    _wantsDailyPuzzles = IsInDailyPuzzle() || Look(playtest).HasScreen(kCalendar);
    playtest.AfterFrame.Subscribe(this, &Bot::KeepScore);
    // Takes the present state and cube count as the baseline. _state is still null before this
    // call, so nothing is counted even if the bot starts inside a level.
    KeepScore();
  }

  PlayResult Play(int levelsToWin) {
    const auto isDone = [&] { return _result.Won >= levelsToWin; };
    while (!isDone()) {
      // Set before the act, so frames that pass during a drag count towards the act's time instead
      // of being added to it.
      const int nextAction = _frame + _playtest.FramesIn(StagePlayer::kTimePerAct);
      Act();
      while (_frame < nextAction && !isDone()) _playtest.RunFrames(1);
      RequireProgress();
    }
    return _result;
  }

 private:
  void Act() {
    // The level waits under a sheet, which has to be closed first.
    if (Engine::Current().IsCovered()) {
      PassScreen();
      return;
    }
    if (_pupil == Pupil::Keen && FollowLesson()) return;
    // The lesson is the last resort here, which is how a wayward pupil gets past one that blocks
    // everything else.
    if (!(_state == &Get<StateMachine>().ActivePlay ? PlayStage() : PassScreen())) FollowLesson();
  }

  // Each of these returns whether there was anything to do.

  bool FollowLesson() {
    if (const std::optional<SeenHand> hand = FindHand()) {
      // On a screen 1000 pixels wide the swipe runs from 200 pixels left of the hand to 200 pixels
      // right of it.
      const Vec2 reach(kSwipeReach * Screen::Size().x, 0);
      hand->Swipes ? _playtest.Drag(hand->At - reach, hand->At + reach, kSwipeTime) : _playtest.Tap(hand->At);
      return true;
    }
    if (!Get<TooltipManager>().ShownTooltip().IsActiveAndEnabled() || !FindButton(kTooltipButton))
      return false;
    _playtest.Press(kTooltipButton);
    return true;
  }

  bool PlayStage() {
    // Waiting counts as something done, or Act would turn to the lesson whenever the shape is
    // still spinning.
    if (!StagePlayer::CanAct()) return true;
    // A lesson's blocker.
    if (FindHand() && TouchArea::At(Screen::Size() / 2.0f)) return false;
    _player.Act();
    return true;
  }

  bool PassScreen() {
    const Sight sight = Look(_playtest);
    if (sight.State == "Menu" && sight.Lives == 0) _playtest.Platform().Clock.Advance(kWaitForALife);
    if (sight.Screens.empty()) return false;
    if (sight.Screens.back() == kCalendar && !_wantsDailyPuzzles) {
      _playtest.Back();
      return true;
    }
    const SeenButton* button = ChooseButton(sight.Screens.back(), sight.Buttons);
    if (button) _playtest.Tap(button->Position);
    return button != nullptr;
  }

  void KeepScore() {
    ++_frame;
    // Only a fall counts as progress: from 40 to 39 does, but a new level that raises the count
    // from 0 to 40 doesn't.
    if (const int left = Get<ShapeDisplayer>().CubesLeft(); std::exchange(_cubesLeft, left) > left) {
      _lastProgress = _frame;
    }

    const auto& states = Get<StateMachine>();
    const GameStateEventSO* before = std::exchange(_state, states.CurrentState());
    const auto isInLevel = [&](const GameStateEventSO* state) {
      return state == &states.ActivePlay || state == &states.Pause || state == &states.StartingContinue;
    };
    // Pausing or being offered a continue keeps the level open, so only the step out of all three
    // states is counted, and only once.
    if (!isInLevel(before) || isInLevel(_state)) return;
    const bool won = _state == &states.GameEnded && states.GameEnded.Flag();
    // A daily puzzle reached through a lesson is left out of the result, but it still extends or
    // ends the run of losses below.
    if (_wantsDailyPuzzles || !IsInDailyPuzzle()) ++(won ? _result.Won : _result.Lost);
    _lossesInARow = won ? 0 : _lossesInARow + 1;
  }

  void RequireProgress() const {
    if (_lossesInARow >= kMostLossesInARow) {
      throw PlaytestError(
          fmt::format("Lost {} times in a row. {}", _lossesInARow, DescribeSituation(_playtest)));
    }
    // _lastProgress starts at 0, so the limit also applies to the time before the first cube is
    // collected.
    if (_frame - _lastProgress > _playtest.FramesIn(kLongestStandstill)) {
      throw PlaytestError("No touch moves the game on. " + DescribeSituation(_playtest));
    }
  }

  Playtest& _playtest;
  Pupil _pupil;
  // It was started among them.
  bool _wantsDailyPuzzles = false;
  Referee _referee;
  StagePlayer _player;
  PlayResult _result;
  const GameStateEventSO* _state = nullptr;
  int _frame = 0;
  int _lastProgress = 0;
  int _cubesLeft = 0;
  int _lossesInARow = 0;
};

}  // namespace

PlayResult PlayLevels(Playtest& playtest, int levelsToWin, Pupil pupil) {
  // Comes before the bot is built, because its constructor already reads the state machine.
  playtest.RequireRunning();
  return Bot(playtest, pupil).Play(levelsToWin);
}

}  // namespace pluck
