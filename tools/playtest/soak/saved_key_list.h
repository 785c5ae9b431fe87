// The keys that each entry of the saved keys' list stands for, with the names that the content, the
// lessons and the developer options give the parts of its pattern.
#pragma once

#include <string>
#include <vector>

#include "core/saved/saved_keys.h"
#include "engine/base/time.h"

namespace Vaskel {
class GameConfiguration;
}

namespace pluck {

// Every key of `entry` that the game could write by `now`, the first of them the likeliest. A month is one of
// the two years up to `now`, a damaged league record's number one of the first nine.
std::vector<std::string> KeysOf(const Vaskel::SavedKey& entry, Vaskel::GameConfiguration& config,
                                DateTime now);

// The entry of the list that stands for `key`, or none.
const Vaskel::SavedKey* EntryOf(std::string_view key, Vaskel::GameConfiguration& config, DateTime now);

}  // namespace pluck
