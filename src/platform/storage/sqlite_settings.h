// The settings store in an SQLite file: one transaction for each frame that wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ports/settings_store.h"

namespace pluck {

// A file that the store moved or copied aside, so that nothing in it is lost.
struct SetAsideFile {
  enum class Reason {
    // Found on opening, and unreadable.
    Damaged,
    // Found on opening: a database of another program, or of a form that the game doesn't know.
    Foreign,
    // Found on opening: a sound store of which some values can't be read. The others were read, and a copy of
    // the store as it was found was set aside.
    UnreadableValues,
    // Found in the store's place while the game ran, such as a saved game put back from a copy. The game went
    // on with what it holds.
    Found,
  };

  Reason Why;
  std::filesystem::path File;
  // For UnreadableValues: the keys whose values were left out.
  std::vector<std::string> Keys;
};

// The name of each reason, as the store keeps it and as the file set aside for it is named: "found" in
// "settings.sqlite.found-1".
using SetAsideName = std::pair<SetAsideFile::Reason, std::string_view>;
inline constexpr SetAsideName kSetAsideNames[] = {
    {SetAsideFile::Reason::Damaged, "damaged"},
    {SetAsideFile::Reason::Foreign, "foreign"},
    {SetAsideFile::Reason::UnreadableValues, "unreadable"},
    {SetAsideFile::Reason::Found, "found"},
};

// What was not committed when it is destroyed is lost, as it would be in a crash.
class SqliteSettings : public SettingsStore {
 public:
  // A damaged or foreign file is set aside and the store begins empty. Any other trouble, such as a file that
  // can't be written, throws StorageError. `reclaimFolder` makes the folder again if it is taken away; it may
  // throw StorageError too.
  explicit SqliteSettings(std::filesystem::path file, std::function<void()> reclaimFolder = {});
  ~SqliteSettings() override;

  const Values& All() const override { return _values; }
  void Set(std::string_view key, Value value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  // One found so is copied aside before the next commit and told by its key; one that the game wrote itself
  // is deleted.
  void SetAsideUnreadable(std::string_view key) override;
  // When the file has gone, or was replaced, or the last commit left the connection unable to write, it is
  // opened anew and given everything.
  bool Commit() override;
  // Looks for the file even when nothing is left to write.
  bool CommitAtQuit() override;
  // Since the last commit that failed, until one succeeds.
  bool IsFailing() const { return _failing; }

  // Every file set aside since the store was opened.
  const std::vector<SetAsideFile>& SetAside() const { return _setAside; }
  // The files set aside, in this run or an earlier one, that the player has not yet seen and that this has
  // not yet returned in this run, for the player to be told of.
  std::vector<SetAsideFile> TakeUntold();
  // The player has seen that the file was set aside, and is not told of it again. It is saved with the next
  // commit.
  void Seen(const std::filesystem::path& file);

 protected:
  void Read(std::string_view key, bool asHeld) const override;

 private:
  class Database;

  struct FileId {
    bool operator==(const FileId&) const = default;

    std::uint64_t Device, Inode;
  };

  // What tells whether the file is as the game left it: a file copied over it keeps its id.
  struct FileStamp {
    bool operator==(const FileStamp&) const = default;

    FileId Id;
    std::uint64_t Size;
    std::int64_t Seconds, Nanoseconds;
  };

  bool CommitNow(bool look);
  // Sets a damaged or foreign file aside, which `afterDamage` ends the sentence about, and begins another.
  // Throws SqliteError, StorageError and std::filesystem::filesystem_error.
  Values Open(std::string_view afterDamage);
  // Reads the open database. What can't be read is copied aside and taken out of it.
  Values ReadOpened();
  // Copies the file aside, as it stands before this commit, when the game has read values that it found as
  // another type than it reads them as, and takes those that it has not written since out of the store.
  void SetMisreadAside();
  void Reopen();
  void AddSetAside(SetAsideFile file);
  // Reports the first of a run of failures.
  bool Failed(std::string_view reason);
  static std::optional<FileId> IdOf(const std::filesystem::path& path);
  static std::optional<FileStamp> StampOf(const std::filesystem::path& path);
  // Keeps what the file put in the store's place holds, and clears the way for the game's own.
  std::filesystem::path SetFoundAside(const FileStamp& found);

  std::filesystem::path _file;
  std::function<void()> _reclaimFolder;
  std::vector<SetAsideFile> _setAside;
  // Those that the player has not yet seen, and which of them were returned in this run.
  std::vector<SetAsideFile> _unseen;
  std::set<std::filesystem::path> _told;
  bool _unseenChanged = false;
  std::unique_ptr<Database> _database;
  // The file that the game opened, as its last commit left it, and its write-ahead log.
  std::optional<FileStamp> _opened;
  std::optional<FileId> _openedLog;
  Values _values;
  std::set<std::string, std::less<>> _unsaved;
  // The keys whose values are as the store was found, and those of them that were read as another type, and
  // not also as their own, or were found of another form, since the last commit.
  std::set<std::string, std::less<>> _asFound;
  mutable std::set<std::string, std::less<>> _misread, _readWell;
  bool _failing = false;
  bool _reopen = false;
};

}  // namespace pluck
