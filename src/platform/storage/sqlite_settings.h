// The settings store in an SQLite file: one transaction for each frame that wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "engine/ports/settings_store.h"

namespace pluck {

// What was not committed when it is destroyed is lost, as it would be in a crash.
class SqliteSettings : public SettingsStore {
 public:
  // A damaged file is set aside and the store begins empty. Any other trouble, such as a file that can't be
  // written, throws StorageError. `reclaimFolder` makes the folder again if it is taken away; it may throw
  // StorageError too.
  explicit SqliteSettings(std::filesystem::path file, std::function<void()> reclaimFolder = {});
  ~SqliteSettings() override;

  const Values& All() const override { return _values; }
  void Set(std::string_view key, Value value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  // When the file has gone, or was replaced, or the last commit left the connection unable to write, it is
  // opened anew and given everything.
  bool Commit() override;
  // Since the last commit that failed, until one succeeds.
  bool IsFailing() const { return _failing; }

  // Where the damaged file went, if one was found on opening.
  const std::optional<std::filesystem::path>& DamagedFile() const { return _damagedFile; }

 private:
  class Database;

  struct FileId {
    bool operator==(const FileId&) const = default;

    std::uint64_t Device, Inode;
  };

  // Sets a damaged file aside, which `afterDamage` ends the sentence about, and begins another. Throws
  // SqliteError, StorageError and std::filesystem::filesystem_error.
  Values Open(std::string_view afterDamage);
  void Reopen();
  // Reports the first of a run of failures.
  bool Failed(std::string_view reason);
  std::optional<FileId> IdOfFile() const;

  std::filesystem::path _file;
  std::function<void()> _reclaimFolder;
  std::optional<std::filesystem::path> _damagedFile;
  std::unique_ptr<Database> _database;
  std::optional<FileId> _opened;
  Values _values;
  std::set<std::string, std::less<>> _unsaved;
  bool _failing = false;
  bool _reopen = false;
};

}  // namespace pluck
