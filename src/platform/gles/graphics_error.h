// The machine can't draw the game. The message is one line for the player.
#pragma once

#include <stdexcept>

namespace pluck {

class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pluck
