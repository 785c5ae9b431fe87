// What must be true of the running game after every frame.
#pragma once

#include <optional>
#include <string>

namespace pluck {

// The first that doesn't hold, in words.
std::optional<std::string> FindBrokenInvariant();

}  // namespace pluck
