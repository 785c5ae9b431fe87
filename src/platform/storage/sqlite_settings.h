// The settings store in an SQLite file: one transaction for each frame that wrote.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "engine/ports/settings_store.h"

namespace pluck {

// What was not committed when it is destroyed is lost, as it would be in a crash.
class SqliteSettings : public SettingsStore {
 public:
  // A damaged file is set aside and the store begins empty. Any other trouble throws StorageError.
  explicit SqliteSettings(std::filesystem::path file);
  ~SqliteSettings() override;

  const Values& All() const override { return _values; }
  void Set(std::string_view key, Value value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  bool Commit() override;

  // Where the damaged file went, if one was found on opening.
  const std::optional<std::filesystem::path>& DamagedFile() const { return _damagedFile; }

 private:
  class Database;

  void Open();

  std::filesystem::path _file;
  std::optional<std::filesystem::path> _damagedFile;
  std::unique_ptr<Database> _database;
  Values _values;
  std::set<std::string, std::less<>> _unsaved;
  bool _failing = false;
};

}  // namespace pluck
