#include "playtest/referee.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "playtest/invariants.h"
#include "playtest/look.h"
#include "playtest/playtest.h"

namespace pluck {
namespace {

using namespace Vaskel;

// Longer than any effect or celebration.
constexpr Seconds kLongestLockOut = 30s;
// Longer than a popup takes to come up and pause the level, or to close and let it go on.
constexpr Seconds kLongestCover = 1s;

}  // namespace

Referee::Referee(Playtest& playtest)
    : _playtest(playtest), _faultsSeen(playtest.Platform().Recorder.Faults().size()) {
  playtest.AfterFrame.Subscribe(this, &Referee::Check);
}

void Referee::Check() {
  if (const auto& faults = _playtest.Platform().Recorder.Faults(); faults.size() > _faultsSeen) {
    throw PlaytestError("An error went unhandled: " + faults[_faultsSeen]);
  }
  // The game scene may still be loading.
  if (!Has<Tray>()) return;
  if (const std::optional<std::string> breach = FindBrokenInvariant()) {
    throw PlaytestError(fmt::format("An invariant is broken: {}. {}", *breach, DescribeSituation(_playtest)));
  }
  CheckPlayerCanAct();
  CheckLevelIsInSight();
}

// A popup pauses the level, and nothing else may open over it while it runs: its clock would run on unseen.
// Finding the top screen is costly, so it is looked for only while the level runs.
void Referee::CheckLevelIsInSight() {
  const auto& states = Get<StateMachine>();
  if (!states.IsStayingIn(states.ActivePlay)) {
    _framesCovered = 0;
    return;
  }
  const std::string top = SettledScreen();
  _framesCovered = top.empty() || top == "ViewGame" ? 0 : _framesCovered + 1;
  if (_framesCovered > _playtest.FramesIn(kLongestCover)) {
    throw PlaytestError(fmt::format("The level runs on under {}. {}", top, DescribeSituation(_playtest)));
  }
}

// Looking for buttons is costly, so it is done only once a second.
void Referee::CheckPlayerCanAct() {
  const auto& states = Get<StateMachine>();
  const int second = _playtest.FramesIn(1s);
  const bool canAct =
      states.IsIn(states.ActivePlay)
          ? Get<ShapeInputHandler>().AllowCubeInteraction && Get<ShapeDisplayer>().CubesLeft() > 0
          : _framesLockedOut >= second && _framesLockedOut % second == 0 && !ReachableButtons().empty();
  _framesLockedOut = canAct ? 0 : _framesLockedOut + 1;
  if (_framesLockedOut > _playtest.FramesIn(kLongestLockOut)) {
    throw PlaytestError("No touch moves the game on. " + DescribeSituation(_playtest));
  }
}

std::string DescribeSituation(Playtest& playtest) {
  const Sight sight = Look(playtest);
  const auto& tray = Get<Tray>();
  return fmt::format(
      "{}, level {}, stage {}, {} cubes left, {} of {} slots free. Screens: {}. Within reach: {}",
      sight.State, sight.Level, sight.Stage, Get<ShapeDisplayer>().CubesLeft(), tray.GetAvailableSpaces(),
      tray.SlotsCountSafe(), fmt::join(sight.Screens, ", "), ListPaths(sight.Buttons));
}

}  // namespace pluck
