// Plays the game by touch, level after level, without continues, and without power-ups unless a lesson asks.
#pragma once

namespace pluck {

class Playtest;

struct PlayResult {
  int Won = 0;
  int Lost = 0;
};

enum class Pupil {
  // Does what the tutorial's hand shows, and presses its tooltips' buttons.
  Keen,
  // Does so only when nothing else is within reach.
  Wayward,
};

// A daily puzzle that a lesson leads into is played, but doesn't count as a win.
// Stops at the moment of the last win. Throws PlaytestError for whatever the Referee finds, and for a game
// that it can't move on.
PlayResult PlayLevels(Playtest& playtest, int levelsToWin, Pupil pupil = Pupil::Keen);

}  // namespace pluck
