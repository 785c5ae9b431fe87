// Keeps a second copy of the game out of a data folder. The system lets go of it however the process ends.
#pragma once

#include <filesystem>

namespace pluck {

class FolderLock {
 public:
  // Makes the folder if need be. Throws StorageError when that fails or another copy holds it.
  explicit FolderLock(std::filesystem::path folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // After the folder or its lock was taken away, makes them again and locks anew. Throws as the constructor.
  void Reclaim();

 private:
  // What the player can do about a failure is said only at launch; while the game runs it keeps trying.
  void Take(bool atLaunch);

  std::filesystem::path _folder;
  int _file = -1;
};

}  // namespace pluck
