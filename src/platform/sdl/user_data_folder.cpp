#include "platform/sdl/user_data_folder.h"

#include <SDL.h>
#include <fmt/format.h>

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "platform/storage/storage_error.h"

namespace pluck {
namespace {

bool IsWholePath(const char* value) {
  return value && std::filesystem::path(value).is_absolute();
}

// An empty or relative HOME would put the saved game at the root, or where the game was started from: the
// user's own home folder stands in for it, or none, which refuses the launch.
void SetHomeFromUser() {
  if (const char* home = std::getenv("HOME"); !home || IsWholePath(home)) return;
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> buffer{};
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      IsWholePath(found->pw_dir)) {
    setenv("HOME", found->pw_dir, 1);
  } else {
    unsetenv("HOME");
  }
}

}  // namespace

std::filesystem::path UserDataFolder(const std::string& applicationId) {
  // The XDG rules have a relative or empty value ignored, where SDL would take it as it stands: a folder that
  // depends on where the game was started from, or one at the root. So are they for the programs that the
  // game starts.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && !IsWholePath(data)) unsetenv("XDG_DATA_HOME");
  SetHomeFromUser();
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", applicationId.c_str()),
                                                        &SDL_free);
  if (!path) {
    throw StorageError(
        fmt::format("There is no folder to save in; give one with --data-dir: {}", SDL_GetError()));
  }
  return path.get();
}

}  // namespace pluck
