// A player's first weeks: a few levels at a sitting, with hours or days between the sittings.
#pragma once

#include "playtest/bot/bot.h"

namespace pluck {

class Playtest;

enum class Restarts {
  // Each sitting ends with a quit or a kill, somewhere in the celebration of its last win.
  On,
  // One process throughout, so that a leak adds up.
  Off,
};

// The bot plays until it has won that level, and comes to rest at home. Throws PlaytestError as the bot does,
// and when a restart costs a level or coins.
PlayResult PlayCareer(Playtest& playtest, int lastLevel, Restarts restarts);

}  // namespace pluck
