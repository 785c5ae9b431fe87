// The keys that each entry of the saved keys' list stands for, with the names that the content, the
// lessons and the developer options give the parts of its pattern, and the launch's check of their types.
#pragma once

#include <string>
#include <vector>

#include "core/saved/saved_keys.h"
#include "engine/base/time.h"
#include "engine/ports/settings_store.h"

namespace Vaskel {
class GameConfiguration;
}

namespace pluck {

// Every key of `entry` that the game could write by `now`, the first of them the likeliest. A month is one of
// the two years up to `now`, a damaged league record's number one of the first nine.
std::vector<std::string> KeysOf(const Vaskel::SavedKey& entry, Vaskel::GameConfiguration& config,
                                DateTime now);

// The entry of the list that stands for `key`, or none. A number in a key may be any.
const Vaskel::SavedKey* EntryOf(std::string_view key, Vaskel::GameConfiguration& config);

// Sets aside every value of the store under a key of the list that is not of the form in which the game
// keeps the entry's type: an Int holds an integer, a Flag 0 or 1, a Float a number with a point, a Text a
// text and a Time a text that reads as a time. A key that the list doesn't know is kept as it is, and so is
// a developer option, of its field's type, and the older form of the daily gift's record. What a text holds
// is the feature's to read.
void SetAsideValuesOfAnotherType(SettingsStore& store, Vaskel::GameConfiguration& config);

}  // namespace pluck
