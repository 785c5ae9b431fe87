// Whether a fixture's player is new to the game.
#pragma once

namespace pluck {

enum class Lessons {
  // Their records are saved before the first launch, so that a launch leads to the home view.
  Done,
  // A fresh install, which opens in level 1.
  Due,
};

}  // namespace pluck
