#include "platform/sdl/user_data_folder.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "platform/storage/storage_error.h"

namespace pluck {

std::filesystem::path UserDataFolder(const std::string& applicationId) {
  // The XDG rules have a relative or empty value ignored, where SDL would take it as it stands: a folder that
  // depends on where the game was started from, or one at the root. So are they for the programs that the
  // game starts.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && !std::filesystem::path(data).is_absolute())
    unsetenv("XDG_DATA_HOME");
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", applicationId.c_str()),
                                                        &SDL_free);
  if (!path) {
    throw StorageError(
        fmt::format("There is no folder to save in; give one with --data-dir: {}", SDL_GetError()));
  }
  return path.get();
}

}  // namespace pluck
