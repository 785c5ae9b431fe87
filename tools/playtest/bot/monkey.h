// Touches the game at random, to find what no player means to do.
#pragma once

#include <map>
#include <string>

namespace pluck {

class Playtest;

struct MonkeyReport {
  // By the screen on top, so that a monkey that idles somewhere is found out.
  std::map<std::string, int> Frames;
  int Launches = 0;
};

// Taps, drags, back keys, clock jumps, quits and kills for about that many frames. The game is left running.
// Throws PlaytestError for whatever the Referee finds.
MonkeyReport RunMonkey(Playtest& playtest, int frames);

}  // namespace pluck
