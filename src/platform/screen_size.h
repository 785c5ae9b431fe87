// A screen's size as it is written on a command line.
#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace pluck {

// Reads "540x960". Throws std::invalid_argument for anything else, and for a size that no screen has.
Vec2Int ParseScreenSize(std::string_view text);

}  // namespace pluck
