// A fixture that plays the whole game by touch, through the playtest driver.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "playtest/look.h"
#include "playtest/playtest.h"
#include "support/lessons.h"

namespace pluck {

// An error that nobody handled in the game fails the test. A step that can't be taken throws, which ends it.
//
//   Set("COINS", 500);
//   Launch();
//   Press("ViewMainMenu/PlayButton");
//   WaitForScreen("ViewGame");
class JourneyTest : public testing::Test {
 protected:
  static constexpr Seconds kPatience = 20s;

  explicit JourneyTest(const PlaytestOptions& options = {}, Lessons lessons = Lessons::Done);
  ~JourneyTest() override;

  void Set(std::string_view key, SettingsStore::Value value) { _game.Set(key, std::move(value)); }
  void Launch();
  // Quits and launches again over the same saved data.
  void Relaunch();

  // Waits until a finger can reach the button, as a player would, and taps it.
  void Press(std::string_view buttonPath);
  void Wait(Seconds time);
  // `what` ends the sentence "Waited in vain for".
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, Seconds patience = kPatience);
  // Until that screen is on top, at rest.
  void WaitForScreen(std::string_view className, Seconds patience = kPatience);
  void WaitForButton(std::string_view buttonPath, Seconds patience = kPatience);

  // Once taps are allowed, taps every cube that can be seen, kind after kind: enough to clear a small level,
  // whose last match it returns in.
  void TapCubesByKind();

  Sight Look() { return pluck::Look(_game); }
  const SettingsStore& Saved() { return _game.Saved(); }
  // Since the test began or the last ForgetEvents: the names of that kind's events, in order.
  std::vector<std::string> Events(std::string_view kind);
  void ForgetEvents();

  // For all the rest: taps, the back key, kills, the clock, the stand-ins.
  Playtest _game;

 private:
  void ReportFaults();

  std::vector<PlatformEvent> _events;
};

}  // namespace pluck
