#include "platform/sdl/message_box.h"

#include <SDL.h>

namespace pluck {

// The box doesn't wrap its text, so each sentence has a line.
void ShowMessageBox(const std::string& text) {
  std::string lines = text;
  for (std::size_t end = lines.find(". "); end != std::string::npos; end = lines.find(". ", end))
    lines.replace(++end, 1, "\n");
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMessageBoxTitle, lines.c_str(), nullptr);
}

}  // namespace pluck
