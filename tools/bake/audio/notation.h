// Turns the text of a score, in the notation of docs/audio.md, into timed notes.
#pragma once

#include <string_view>

#include "score.h"

namespace pluck::bake {

// Throws a std::runtime_error that names `file` and the line at fault.
Score ParseScore(std::string_view text, std::string_view file);

}  // namespace pluck::bake
