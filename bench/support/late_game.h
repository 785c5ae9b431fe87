// Takes a game to where every feature is open and has been introduced.
#pragma once

namespace pluck {

class Playtest;

// Launches it, and leaves it on the home view with nothing more to show.
void ReachLateHome(Playtest& game);
// From there into a level, until its cubes stand still.
void EnterLevel(Playtest& game);

}  // namespace pluck
