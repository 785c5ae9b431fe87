/*
 * Plays the game through a Playtest and turns what goes wrong into test results. The waits for a
 * screen, a button or the level go through WaitUntil, which throws PlaytestError when patience
 * runs out. Faults that the platform recorded are collected after launches, presses and waits, and
 * fail the test without ending it.
 */
#include "support/journey_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "onboarding/lesson_list.h"
#include "playtest/bot/stage_player.h"
#include "support/engine_test.h"

namespace pluck {

JourneyTest::JourneyTest(const PlaytestOptions& options, Lessons lessons) : _game(ShippedAssets(), options) {
  if (lessons == Lessons::Due) return;
  for (const std::string& key : Vaskel::LessonList().Keys()) Set(key, 1);
}

JourneyTest::~JourneyTest() {
  if (_game.IsRunning()) _game.Quit();
  // Comes after Quit, so that faults from quitting are reported too.
  ReportFaults();
}

void JourneyTest::Launch() {
  _game.Launch();
  ReportFaults();
}

void JourneyTest::Relaunch() {
  _game.Quit();
  Launch();
}

void JourneyTest::Press(std::string_view buttonPath) {
  WaitForButton(buttonPath);
  _game.Press(buttonPath);
  ReportFaults();
}

void JourneyTest::Wait(Seconds time) {
  _game.Wait(time);
  ReportFaults();
}

void JourneyTest::WaitUntil(std::string_view what, const std::function<bool()>& condition, Seconds patience) {
  const bool came = _game.WaitUntil(condition, patience);
  // Comes before the throw, so that faults which may explain the vain wait are not lost with it.
  ReportFaults();
  if (came) return;
  const Sight sight = Look();
  throw PlaytestError(fmt::format("Waited in vain for {}. State: {}. Screens: {}. Within reach: {}", what,
                                  sight.State, fmt::join(sight.Screens, ", "), ListPaths(sight.Buttons)));
}

void JourneyTest::WaitForScreen(std::string_view className, Seconds patience) {
  WaitUntil(className, [&] { return SettledScreen() == className; }, patience);
}

void JourneyTest::WaitForButton(std::string_view buttonPath, Seconds patience) {
  WaitUntil(buttonPath, [&] { return FindButton(buttonPath).has_value(); }, patience);
}

void JourneyTest::TapCubesByKind() {
  WaitUntil("the level", [&] { return Look().State == "ActivePlay" && StagePlayer::CanAct(); });
  // The positions are read once, before the first tap, and are not looked up again as cubes leave.
  std::vector<SeenCube> cubes = SeenCubes();
  std::ranges::sort(cubes, {}, &SeenCube::Kind);
  for (const SeenCube& cube : cubes) {
    Wait(0.15s);
    _game.Tap(cube.At.value());
  }
}

std::vector<std::string> JourneyTest::Events(std::string_view kind) {
  // Events of the other kinds are kept as well, so that asking for one kind doesn't lose the rest.
  std::ranges::move(_game.Platform().Recorder.TakeEvents(), std::back_inserter(_events));
  std::vector<std::string> names;
  for (const PlatformEvent& event : _events) {
    if (event.Kind == kind) names.push_back(event.Name);
  }
  return names;
}

void JourneyTest::ForgetEvents() {
  // Both places are emptied: what the recorder still holds, and what earlier calls of Events moved
  // into _events.
  _game.Platform().Recorder.TakeEvents();
  _events.clear();
}

void JourneyTest::ReportFaults() {
  for (const std::string& fault : _game.Platform().Recorder.TakeFaults()) ADD_FAILURE() << fault;
}

}  // namespace pluck
