// Takes a game to where every feature is open and has been introduced.
#pragma once

#include <string_view>

namespace pluck {

class Playtest;

// Launches it, and leaves it on the home view with nothing more to show.
void ReachLateHome(Playtest& game);
// From there into a level, until its cubes stand still.
void EnterLevel(Playtest& game);
// Launches it at that level, from 1, with every lesson learnt but one, and goes into the level.
void EnterLevelWithLessonDue(Playtest& game, int levelNumber, std::string_view lessonKey);

}  // namespace pluck
