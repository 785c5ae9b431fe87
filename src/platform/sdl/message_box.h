// A box of the desktop's own, for what a player who started the game from an icon must be told.
#pragma once

#include <string>

namespace pluck {

inline constexpr const char* kMessageBoxTitle = "Pluck can't go on";

// Waits until the player has closed it. Without a display it shows nothing, and returns at once.
void ShowMessageBox(const std::string& text);

}  // namespace pluck
