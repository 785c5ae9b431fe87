#include "platform/sdl/message_box.h"

#include <SDL.h>

namespace pluck {

void ShowMessageBox(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMessageBoxTitle, text.c_str(), nullptr);
}

}  // namespace pluck
