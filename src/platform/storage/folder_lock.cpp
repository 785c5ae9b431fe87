/*
 * Holds an exclusive flock on the file "lock" in the data folder for as long as the object lives.
 * Take makes the folder, opens the file and locks it without waiting, and turns a failure at any
 * of these into a StorageError. Reclaim goes through Take again only when the path no longer leads
 * to the file that is held open.
 */
#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/storage/storage_error.h"
#include "platform/storage/write_advice.h"

namespace pluck {

namespace {

bool IsSameFile(const struct stat& one, const struct stat& other) {
  // An inode number is unique only within its device, so both must match.
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// In a folder that may be written, a lock that is in the way goes, such as a folder in its place or a file
// left by another user.
std::string LockAdvice(const std::filesystem::path& folder, std::error_code cause) {
  const bool refused = cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted;
  // Deleting a file takes write and search permission on its folder, not on the file itself.
  if (!refused || access(folder.c_str(), W_OK | X_OK) != 0) {
    if (std::optional<std::string> advice = WriteAdvice("the data folder", folder, cause)) return *advice;
  }
  return "Delete it, then start again.";
}

}  // namespace

FolderLock::FolderLock(std::filesystem::path folder) : _folder(std::move(folder)) {
  Take(true);
}

FolderLock::~FolderLock() {
  close(_file);
}

void FolderLock::Reclaim() {
  struct stat held{};
  struct stat found{};
  // After a Reclaim that threw, the descriptor is -1, so fstat fails here and the next call tries
  // again.
  if (fstat(_file, &held) == 0 && stat((_folder / "lock").c_str(), &found) == 0 && IsSameFile(held, found))
    return;
  // Take can throw before it opens anything; with -1 in place, the old number, perhaps reused by
  // then for another file, isn't closed a second time.
  close(std::exchange(_file, -1));
  Take(false);
}

void FolderLock::Take(bool atLaunch) {
  const auto advice = [atLaunch](std::string_view what) { return atLaunch ? fmt::format(". {}", what) : ""; };
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  if (error) {
    throw StorageError(fmt::format("Cannot make the data folder {}: {}{}", _folder.string(), error.message(),
                                   advice("Give another with --data-dir.")));
  }
  const std::filesystem::path lock = _folder / "lock";
  // Closed on exec, or a browser opened by the game would keep the lock.
  _file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) == 0) return;
  // Kept before the close below, which may change errno.
  error = std::error_code(errno, std::generic_category());
  if (_file >= 0) close(std::exchange(_file, -1));
  if (error == std::errc::operation_would_block) {
    throw StorageError(fmt::format(
        "The game is already running on the data folder {}. Close the other copy first.", _folder.string()));
  }
  throw StorageError(fmt::format("Cannot lock the data folder with {}: {}{}", lock.string(), error.message(),
                                 advice(LockAdvice(_folder, error))));
}

}  // namespace pluck
