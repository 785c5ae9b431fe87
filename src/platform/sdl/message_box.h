// A box of the desktop's own, for what a player who started the game from an icon must be told.
#pragma once

#include <string>

namespace pluck {

inline constexpr const char* kMessageBoxTitle = "Pluck can't go on";

// SDL's box or, where that can't show, the desktop's dialog tool. Waits until the player has closed it. False
// when neither could show, as without a display; what was to be said is then on standard error alone.
bool ShowMessageBox(const std::string& text);

// xmessage, which needs no more of the X server than its built-in font, where SDL's box asks for a font that
// a plain server lacks. False when it can't be started or can't open the display.
bool ShowInDialogTool(const std::string& text);

// Neither box wraps its text, so each sentence has a line, and one that is too long for a line more.
std::string BoxLines(const std::string& text);

}  // namespace pluck
