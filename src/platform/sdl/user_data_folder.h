// Where the game is saved unless the player says otherwise.
#pragma once

#include <filesystem>
#include <string>

namespace pluck {

// The game's own folder in the user's data folder: in XDG_DATA_HOME where that is a whole path, else in
// ~/.local/share. Throws StorageError.
std::filesystem::path UserDataFolder(const std::string& applicationId);

}  // namespace pluck
