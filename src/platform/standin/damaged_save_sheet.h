// Standard error has been told of a damaged store too, but a player who started the game from an icon
// doesn't see that.
#pragma once

namespace pluck {

class SqliteSettings;

// Opens a sheet about the file that was set aside, if the store found one as it opened.
void TellOfDamagedSave(const SqliteSettings& settings);

}  // namespace pluck
