// Where the game is saved unless the player says otherwise.
#pragma once

#include <filesystem>
#include <string>

namespace pluck {

// The game's own folder in the user's data folder. Throws StorageError.
std::filesystem::path UserDataFolder(const std::string& applicationId);

}  // namespace pluck
