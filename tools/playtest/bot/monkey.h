// Touches the game at random, to find what no player means to do.
#pragma once

namespace pluck {

class Playtest;

// Taps, drags, back keys and clock jumps for about that many frames. A game that it quits is launched again.
// Throws PlaytestError for whatever the Referee finds.
void RunMonkey(Playtest& playtest, int frames);

}  // namespace pluck
