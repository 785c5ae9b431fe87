// A fixture that plays levels in the real game scene, by sending cubes straight to the tray.
#pragma once

#include <string_view>
#include <vector>

#include "board/timer/time_system.h"
#include "core/flow/level_manager.h"
#include "support/game_test.h"

namespace Vaskel {

// Gives every level but the first that many stages of four trios, and two minutes.
void ShrinkLevels(GameConfiguration& config, int stages);

class LevelTest : public GameTest {
 protected:
  using GameTest::GameTest;

  // ShrinkLevels, from the next launch on.
  void UseSmallLevels(int stages);
  // Launches, presses play, and runs until the level's rewards are promised.
  void StartLevel(int levelNumber);
  // Past the booster offer, with nothing chosen.
  void RunUntilPlaying();

  // Collects three alike, and returns in the frame of their match.
  void MatchTrio();
  // Returns in the frame of the last match.
  void ClearStage();
  // Clears every stage, and runs until GameEnded has begun.
  void WinLevel();

  // The values of the analytics events of that name, oldest first.
  std::vector<float> Sent(std::string_view eventName) const;
  long PluginCalls(std::string_view method) const;

  static LevelManager& Levels() { return Get<LevelManager>(); }
  static TimeSystem& Timer() { return Get<TimeSystem>(); }
};

}  // namespace Vaskel
