// The folder that holds everything the game saves, open and locked.
#pragma once

#include <filesystem>

#include "platform/storage/folder_files.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/sqlite_settings.h"

namespace pluck {

struct DataFolder {
  // Throws StorageError.
  explicit DataFolder(const std::filesystem::path& path)
      : Lock(path), Settings(path / "settings.sqlite", [this] { Lock.Reclaim(); }), Files(path) {}

  FolderLock Lock;
  SqliteSettings Settings;
  FolderFiles Files;
};

}  // namespace pluck
