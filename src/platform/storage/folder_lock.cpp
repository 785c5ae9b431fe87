#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/storage/storage_error.h"

namespace pluck {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // Closed on exec, or a browser opened by the game would keep the lock.
    _file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) == 0) return;
    error = std::error_code(errno, std::generic_category());
    if (_file >= 0) close(_file);
  }
  if (error == std::errc::operation_would_block) {
    throw StorageError(fmt::format("The game is already running on the data folder {}", folder.string()));
  }
  throw StorageError(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
}

FolderLock::~FolderLock() {
  close(_file);
}

}  // namespace pluck
