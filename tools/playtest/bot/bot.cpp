#include "playtest/bot/bot.h"

#include <fmt/format.h>

#include <utility>

#include "board/shape/shape_displayer.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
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

class Bot : public Object {
 public:
  explicit Bot(Playtest& playtest) : _playtest(playtest), _referee(playtest), _player(playtest) {
    playtest.AfterFrame.Subscribe(this, &Bot::KeepScore);
    KeepScore();
  }

  PlayResult Play(int levelsToWin) {
    const auto isDone = [&] { return _result.Won >= levelsToWin; };
    while (!isDone()) {
      const int nextAction = _frame + _playtest.FramesIn(StagePlayer::kTimePerAct);
      Act();
      while (_frame < nextAction && !isDone()) _playtest.RunFrames(1);
      RequireProgress();
    }
    return _result;
  }

 private:
  void Act() {
    if (StagePlayer::CanAct()) return _player.Act();
    if (_state == &Get<StateMachine>().ActivePlay) return;

    const Sight sight = Look(_playtest);
    if (sight.State == "Menu" && sight.Lives == 0) _playtest.Platform().Clock.Advance(kWaitForALife);
    if (sight.Screens.empty()) return;
    if (const SeenButton* button = ChooseButton(sight.Screens.back(), sight.Buttons))
      _playtest.Tap(button->Position);
  }

  void KeepScore() {
    ++_frame;
    if (const int left = Get<ShapeDisplayer>().CubesLeft(); std::exchange(_cubesLeft, left) > left) {
      _lastProgress = _frame;
    }

    const auto& states = Get<StateMachine>();
    const GameStateEventSO* before = std::exchange(_state, states.CurrentState());
    const auto isInLevel = [&](const GameStateEventSO* state) {
      return state == &states.ActivePlay || state == &states.Pause || state == &states.StartingContinue;
    };
    if (!isInLevel(before) || isInLevel(_state)) return;
    const bool won = _state == &states.GameEnded && states.GameEnded.Flag();
    ++(won ? _result.Won : _result.Lost);
    _lossesInARow = won ? 0 : _lossesInARow + 1;
  }

  void RequireProgress() const {
    if (_lossesInARow >= kMostLossesInARow) {
      throw PlaytestError(
          fmt::format("Lost {} times in a row. {}", _lossesInARow, DescribeSituation(_playtest)));
    }
    if (_frame - _lastProgress > _playtest.FramesIn(kLongestStandstill)) {
      throw PlaytestError("No touch moves the game on. " + DescribeSituation(_playtest));
    }
  }

  Playtest& _playtest;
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

PlayResult PlayLevels(Playtest& playtest, int levelsToWin) {
  playtest.RequireRunning();
  return Bot(playtest).Play(levelsToWin);
}

}  // namespace pluck
