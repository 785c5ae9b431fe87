// Plays the game by touch, level after level, without power-ups or continues.
#pragma once

namespace pluck {

class Playtest;

struct PlayResult {
  int Won = 0;
  int Lost = 0;
};

// Stops at the moment of the last win. Throws PlaytestError for whatever the Referee finds, and for a game
// that it can't move on.
PlayResult PlayLevels(Playtest& playtest, int levelsToWin);

}  // namespace pluck
