// Standard error has been told of a saved game that was set aside too, but a player who started the game from
// an icon doesn't see that.
#pragma once

namespace pluck {

class SqliteSettings;

// Opens a sheet about each file that the store has set aside since it was last asked: on opening, or while
// the game ran.
void TellOfSetAsideSaves(SqliteSettings& settings);

}  // namespace pluck
