#include "platform/sdl/user_data_folder.h"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>

#include "platform/storage/storage_error.h"

namespace pluck {

std::filesystem::path UserDataFolder(const std::string& applicationId) {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", applicationId.c_str()),
                                                        &SDL_free);
  if (!path) {
    throw StorageError(
        fmt::format("There is no folder to save in; give one with --data-dir: {}", SDL_GetError()));
  }
  return path.get();
}

}  // namespace pluck
