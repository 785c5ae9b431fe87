// Keeps a second copy of the game out of a data folder. The system lets go of it however the process ends.
#pragma once

#include <filesystem>

namespace pluck {

class FolderLock {
 public:
  // Makes the folder if need be. Throws StorageError when that fails or another copy holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _file = -1;
};

}  // namespace pluck
