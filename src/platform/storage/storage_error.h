// The data folder can't be used. The text is one line, fit to show to the player.
#pragma once

#include <stdexcept>

namespace pluck {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pluck
