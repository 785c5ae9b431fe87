#include "platform/storage/sqlite_settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/write_advice.h"

namespace pluck {
namespace {

namespace fs = std::filesystem;

struct SqliteError {
  // As against a full disk or a missing permission, which say nothing about the file.
  bool MeansDamage() const { return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB || MeansForeign(); }
  // A sound database that is not a store of ours: SQLITE_ERROR is what the statements get from a table of
  // another form, and what is thrown for a file that has tables and not ours.
  bool MeansForeign() const { return Code == SQLITE_ERROR; }
  // The connection can't write again, even once the cause has gone, and the file must be opened anew.
  bool MeansReopen() const {
    return Code == SQLITE_READONLY || Code == SQLITE_IOERR || Code == SQLITE_CANTOPEN || Code == SQLITE_PERM;
  }

  int Code;
};

struct Closer {
  void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;
using StoredValue = std::unique_ptr<sqlite3_value, Closer>;

void Check(int code) {
  if (code != SQLITE_OK) throw SqliteError{code};
}

// True while there is a row to read.
bool Step(const Statement& statement) {
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) return true;
  sqlite3_reset(statement.get());
  if (code != SQLITE_DONE) throw SqliteError{code};
  return false;
}

void Bind(const Statement& statement, int place, int value) {
  Check(sqlite3_bind_int(statement.get(), place, value));
}

void Bind(const Statement& statement, int place, float value) {
  Check(sqlite3_bind_double(statement.get(), place, value));
}

void Bind(const Statement& statement, int place, const std::string& value) {
  Check(
      sqlite3_bind_text64(statement.get(), place, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

std::string ReadText(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  if (!text) throw SqliteError{SQLITE_CORRUPT};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))};
}

// Nothing for what the game never writes: a blob, or a number that its types can't hold.
std::optional<SettingsStore::Value> ReadValue(const Statement& row, int column) {
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(row.get(), column);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return {};
      return static_cast<int>(value);
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(row.get(), column);
      if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) return {};
      return static_cast<float>(value);
    }
    case SQLITE_TEXT: return ReadText(row, column);
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite keeps a NaN so.
    default: return {};
  }
}

// How a reason is stored, so that it reads the same whatever is added to it.
using ReasonName = SetAsideName;
constexpr const auto& kReasonNames = kSetAsideNames;

// Between the keys of one set-aside file, as a key of the game never holds it.
constexpr char kKeySeparator = '\x1f';

fs::path Companion(const fs::path& database, std::string_view suffix) {
  return database.string() + std::string(suffix);
}

fs::path LogOf(const fs::path& database) {
  return Companion(database, "-wal");
}

// A name beside the file that nothing has yet, for it or its log: "settings.sqlite.damaged-1".
fs::path FreeName(const fs::path& file, std::string_view why) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(LogOf(aside)); ++number) {
    aside = fmt::format("{}.{}-{}", file.string(), why, number);
  }
  return aside;
}

// Moves the file, with its write-ahead log, to a free name.
fs::path MoveAside(const fs::path& file, std::string_view why) {
  const fs::path aside = FreeName(file, why);
  // The log goes first: SQLite deletes one that it finds without its database.
  if (fs::exists(LogOf(file))) fs::rename(LogOf(file), LogOf(aside));
  fs::rename(file, aside);
  return aside;
}

// SQLite opens a file that it may not write for reading only, without a word, and gives the log and the
// index that it makes beside it the same permissions, so that they outlast a mend of the file itself. What
// the player can do about it is said with the failure: at launch, mend it and start again.
void RequireWritable(const fs::path& file, bool atLaunch) {
  const auto refuse = [atLaunch](const fs::path& path, const char* what) {
    const std::error_code cause(errno, std::generic_category());
    const std::string advice = WriteAdvice(what, path, cause).value_or("Make it writable, then start again.");
    throw StorageError(fmt::format("The game can't write {} {}: {}{}", what, path.string(), cause.message(),
                                   atLaunch ? ". " + advice : ""));
  };
  if (access(file.parent_path().c_str(), W_OK) != 0) refuse(file.parent_path(), "the data folder");
  for (const std::string_view suffix : {"", "-wal", "-shm"}) {
    const fs::path path = Companion(file, suffix);
    if (access(path.c_str(), F_OK) != 0 || access(path.c_str(), W_OK) == 0) continue;
    // The index only speeds up reading the log, and an empty log holds nothing; no other copy of the game has
    // either open.
    std::error_code unknown;
    const bool isSpare = suffix == "-shm" || (suffix == "-wal" && fs::file_size(path, unknown) == 0);
    if (isSpare && unlink(path.c_str()) == 0) continue;
    refuse(path, "the saved game");
  }
}

}  // namespace

// Every operation throws SqliteError.
class SqliteSettings::Database {
 public:
  explicit Database(const fs::path& file) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(fs::absolute(file).c_str(), &connection);
    _connection.reset(connection);
    Check(code);
    if (sqlite3_db_readonly(connection, "main") == 1) throw SqliteError{SQLITE_READONLY};

    // Until the file is known to be sound, closing it must not write its log into it.
    CheckpointOnClose(false);
    const Statement integrity = Prepare("PRAGMA integrity_check(1)");
    if (!Step(integrity) || ReadText(integrity, 0) != "ok") throw SqliteError{SQLITE_CORRUPT};
    sqlite3_reset(integrity.get());
    // Another program's file is set aside as it was found, so nothing may be written to it before this.
    RequireOurs();

    // A commit then survives the death of the process without waiting for the disk. A power cut may lose
    // the last few, but never part of one.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // The files set aside beside the store that the player has not yet seen, by their names.
    Execute(
        "CREATE TABLE IF NOT EXISTS set_aside (file TEXT NOT NULL, reason TEXT NOT NULL, keys TEXT NOT "
        "NULL)");
    _put = Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    _remove = Prepare("DELETE FROM settings WHERE key = ?");
  }

  // Those of the files named in the store that are still in `folder`. What can't be read is left out, since
  // it only says what to tell.
  std::vector<SetAsideFile> ReadUnseen(const fs::path& folder) {
    std::vector<SetAsideFile> unseen;
    const Statement rows = Prepare("SELECT file, reason, keys FROM set_aside ORDER BY rowid");
    while (Step(rows)) {
      if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT ||
          sqlite3_column_type(rows.get(), 1) != SQLITE_TEXT ||
          sqlite3_column_type(rows.get(), 2) != SQLITE_TEXT) {
        continue;
      }
      const fs::path file = folder / fs::path(ReadText(rows, 0)).filename();
      const std::string reason = ReadText(rows, 1);
      const auto* known = std::ranges::find(kReasonNames, reason, &ReasonName::second);
      std::error_code unknown;
      if (known == std::end(kReasonNames) || !fs::exists(file, unknown)) continue;
      std::vector<std::string> keys;
      const std::string joined = ReadText(rows, 2);
      for (std::size_t start = 0; !joined.empty() && start <= joined.size();) {
        const std::size_t end = std::min(joined.find(kKeySeparator, start), joined.size());
        keys.push_back(joined.substr(start, end - start));
        start = end + 1;
      }
      unseen.push_back({known->first, file, std::move(keys)});
    }
    return unseen;
  }

  void SaveUnseen(const std::vector<SetAsideFile>& unseen) {
    InTransaction([&] { WriteUnseen(unseen); });
  }

  // The keys of values that can't be read, as they are stored.
  struct Unreadable {
    std::vector<std::string> Names;
    std::vector<StoredValue> Keys;
  };

  Values ReadAll(Unreadable& unreadable) {
    Values values;
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Step(rows)) {
      std::optional<Value> value = ReadValue(rows, 1);
      if (sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT && value) {
        values.emplace(ReadText(rows, 0), *std::move(value));
        continue;
      }
      unreadable.Keys.emplace_back(sqlite3_value_dup(sqlite3_column_value(rows.get(), 0)));
      if (!unreadable.Keys.back()) throw SqliteError{SQLITE_NOMEM};
      const auto* name = sqlite3_column_text(rows.get(), 0);
      unreadable.Names.emplace_back(name ? reinterpret_cast<const char*>(name) : "");
    }
    CheckpointOnClose(true);
    return values;
  }

  // For a file that is no longer the one that the log belongs to.
  void KeepLogOnClose() { CheckpointOnClose(false); }

  // Writes the whole database, as it is now, to a new file.
  void CopyTo(const fs::path& file) {
    const Statement copy = Prepare("VACUUM INTO ?");
    Bind(copy, 1, fs::absolute(file).string());
    Step(copy);
  }

  void Remove(const std::vector<StoredValue>& keys) {
    InTransaction([&] {
      for (const StoredValue& key : keys) {
        Check(sqlite3_bind_value(_remove.get(), 1, key.get()));
        Step(_remove);
      }
    });
  }

  // Brings `keys` in line with `values`, and the files not yet seen with `unseen` where it is given: all of
  // them, or none.
  void Save(const std::set<std::string, std::less<>>& keys, const Values& values,
            const std::vector<SetAsideFile>* unseen) {
    InTransaction([&] {
      for (const std::string& key : keys) Write(key, values);
      if (unseen) WriteUnseen(*unseen);
    });
  }

  // Makes the file hold `values` and `unseen`, and nothing else.
  void Replace(const Values& values, const std::vector<SetAsideFile>& unseen) {
    InTransaction([&] {
      Execute("DELETE FROM settings");
      for (const auto& [key, value] : values) Write(key, values);
      WriteUnseen(unseen);
    });
  }

 private:
  template <class Writes>
  void InTransaction(const Writes& writes) {
    try {
      Execute("BEGIN IMMEDIATE");
      writes();
      Execute("COMMIT");
    } catch (const SqliteError&) {
      // Some errors have rolled back already, which makes this fail harmlessly.
      sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  void WriteUnseen(const std::vector<SetAsideFile>& unseen) {
    Execute("DELETE FROM set_aside");
    const Statement put = Prepare("INSERT INTO set_aside (file, reason, keys) VALUES (?, ?, ?)");
    for (const SetAsideFile& file : unseen) {
      Bind(put, 1, file.File.filename().string());
      Bind(put, 2, std::string(std::ranges::find(kReasonNames, file.Why, &ReasonName::first)->second));
      Bind(put, 3, fmt::format("{}", fmt::join(file.Keys, std::string_view(&kKeySeparator, 1))));
      Step(put);
    }
  }

  void Write(const std::string& key, const Values& values) {
    const auto found = values.find(key);
    const Statement& statement = found == values.end() ? _remove : _put;
    Bind(statement, 1, key);
    if (found != values.end()) std::visit([&](const auto& value) { Bind(_put, 2, value); }, found->second);
    Step(statement);
  }

  // A file with a table, an index, a view or a trigger that the game didn't make is another program's, and
  // one whose tables can't be read is of a form that the game doesn't know. An empty one is new. Every
  // version of the game has made `settings`; `set_aside` is newer, and a file without it is of an older one.
  void RequireOurs() {
    const Statement others = Prepare(
        "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND NOT (type = "
        "'table' AND name IN ('settings', 'set_aside'))");
    Step(others);
    const bool hasOthers = sqlite3_column_int(others.get(), 0) > 0;
    sqlite3_reset(others.get());
    if (hasOthers) throw SqliteError{SQLITE_ERROR};
    if (HasTable("settings")) Prepare("SELECT key, value FROM settings");
    if (HasTable("set_aside")) Prepare("SELECT file, reason, keys FROM set_aside");
  }

  bool HasTable(const std::string& name) {
    const Statement found = Prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?");
    Bind(found, 1, name);
    Step(found);
    const bool has = sqlite3_column_int(found.get(), 0) > 0;
    sqlite3_reset(found.get());
    return has;
  }

  void Execute(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  void CheckpointOnClose(bool wanted) {
    Check(sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, wanted ? 0 : 1, nullptr));
  }

  std::unique_ptr<sqlite3, Closer> _connection;
  Statement _put, _remove;
};

namespace {

// Less than this left on the disk, and a store that can't be opened is taken for one on a full disk, since
// SQLite then says only that it can't read or write.
constexpr std::uintmax_t kAlmostFull = 1024 * 1024;

// What the player can do about a store that can't be opened, where the cause is one of theirs to mend.
std::string OpenAdvice(const fs::path& file, int code) {
  std::error_code unknown;
  if (fs::is_directory(file, unknown))
    return " It is a folder, not a saved game. Move it away, then start again.";
  struct statvfs disk{};
  const bool full = code == SQLITE_FULL || (statvfs(file.parent_path().c_str(), &disk) == 0 &&
                                            std::uintmax_t{disk.f_bavail} * disk.f_frsize < kAlmostFull);
  if (!full) return "";
  return " " + WriteAdvice("", file, std::make_error_code(std::errc::no_space_on_device)).value_or("");
}

}  // namespace

SqliteSettings::SqliteSettings(fs::path file, std::function<void()> reclaimFolder)
    : _file(std::move(file)), _reclaimFolder(std::move(reclaimFolder)) {
  try {
    _values = Open("the game starts afresh");
    for (const auto& [key, value] : _values) _asFound.insert(key);
    // Those that the player was not shown, or did not see, before the game last ended come first.
    std::vector<SetAsideFile> earlier = _database->ReadUnseen(_file.parent_path());
    _unseenChanged = _unseenChanged || !earlier.empty();
    _unseen.insert(_unseen.begin(), earlier.begin(), earlier.end());
    // Written at once, so that a game killed before its first commit tells of them again; where that fails,
    // the first commit tries again and reports it.
    if (_unseenChanged) {
      try {
        _database->SaveUnseen(_unseen);
        _unseenChanged = false;
        // The commit may have written the log of an earlier run into the file.
        _opened = StampOf(_file);
      } catch (const SqliteError&) {
      }
    }
  } catch (const SqliteError& error) {
    throw StorageError(fmt::format("Cannot open the saved game {}: {}.{}", _file.string(),
                                   sqlite3_errstr(error.Code), OpenAdvice(_file, error.Code)));
  } catch (const fs::filesystem_error& error) {
    throw StorageError(
        fmt::format("Cannot set the saved game {} aside: {}", _file.string(), error.code().message()));
  }
}

SqliteSettings::~SqliteSettings() = default;

std::vector<SetAsideFile> SqliteSettings::TakeUntold() {
  std::vector<SetAsideFile> untold;
  for (const SetAsideFile& file : _unseen) {
    if (_told.insert(file.File).second) untold.push_back(file);
  }
  return untold;
}

void SqliteSettings::Seen(const fs::path& file) {
  if (std::erase_if(_unseen, [&](const SetAsideFile& unseen) { return unseen.File == file; }) > 0) {
    _unseenChanged = true;
  }
}

void SqliteSettings::AddSetAside(SetAsideFile file) {
  _setAside.push_back(file);
  _unseen.push_back(std::move(file));
  _unseenChanged = true;
}

SqliteSettings::Values SqliteSettings::Open(std::string_view afterDamage) {
  const auto open = [&] {
    RequireWritable(_file, !_reopen);
    try {
      _database = std::make_unique<Database>(_file);
      return ReadOpened();
    } catch (const SqliteError& error) {
      if (!error.MeansDamage()) throw;
      _database.reset();
      const bool foreign = error.MeansForeign();
      const fs::path aside = MoveAside(_file, foreign ? "foreign" : "damaged");
      AddSetAside({foreign ? SetAsideFile::Reason::Foreign : SetAsideFile::Reason::Damaged, aside, {}});
      Log::Warning(fmt::format("The saved game {}. It was set aside as {} and {}.",
                               foreign ? "is not one of this game's" : "is damaged", aside.string(),
                               afterDamage));
      _database = std::make_unique<Database>(_file);
      return ReadOpened();
    }
  };
  // Whatever stands in the file's place now is the game's own, even where opening failed half-way.
  try {
    Values values = open();
    _opened = StampOf(_file);
    _openedLog = IdOf(LogOf(_file));
    return values;
  } catch (...) {
    _opened = StampOf(_file);
    _openedLog = IdOf(LogOf(_file));
    throw;
  }
}

SqliteSettings::Values SqliteSettings::ReadOpened() {
  Database::Unreadable unreadable;
  Values values = _database->ReadAll(unreadable);
  if (unreadable.Keys.empty()) return values;
  const fs::path copy = FreeName(_file, "unreadable");
  // The store itself is sound, so no failure here may be taken for damage.
  try {
    _database->CopyTo(copy);
    _database->Remove(unreadable.Keys);
  } catch (const SqliteError& error) {
    throw StorageError(fmt::format(
        "Cannot set aside the values of the saved game {} that can't be read: {}{}", _file.string(),
        sqlite3_errstr(error.Code), _reopen ? "" : ". Free some space on the disk, then start again."));
  }
  Log::Warning(
      fmt::format("Some values of the saved game can't be read: {}. They were left out, and the saved game "
                  "as it was is kept as {}.",
                  fmt::join(unreadable.Names, ", "), copy.string()));
  AddSetAside({SetAsideFile::Reason::UnreadableValues, copy, std::move(unreadable.Names)});
  return values;
}

std::optional<SqliteSettings::FileId> SqliteSettings::IdOf(const fs::path& path) {
  struct stat found{};
  if (stat(path.c_str(), &found) != 0) return std::nullopt;
  return FileId{found.st_dev, found.st_ino};
}

std::optional<SqliteSettings::FileStamp> SqliteSettings::StampOf(const fs::path& path) {
  struct stat found{};
  if (stat(path.c_str(), &found) != 0) return std::nullopt;
  return FileStamp{{found.st_dev, found.st_ino},
                   static_cast<std::uint64_t>(found.st_size),
                   found.st_mtim.tv_sec,
                   found.st_mtim.tv_nsec};
}

fs::path SqliteSettings::SetFoundAside(const FileStamp& found) {
  // SQLite leaves the log of a file that was moved, and would read it into the file now in its place; the
  // log of a file that was written over belongs to what is no longer there.
  if (IdOf(LogOf(_file)) == _openedLog) {
    fs::remove(LogOf(_file));
    fs::remove(Companion(_file, "-shm"));
  }
  if (!_opened || found.Id != _opened->Id) return MoveAside(_file, "found");
  // The game's own file, with other bytes in it: they are kept, and the file holds nothing until the game
  // gives it all that it holds.
  const fs::path aside = FreeName(_file, "found");
  fs::copy_file(_file, aside);
  fs::resize_file(_file, 0);
  return aside;
}

void SqliteSettings::Reopen() {
  _reopen = true;
  const std::optional<FileStamp> found = StampOf(_file);
  const bool isFound = found && found != _opened;
  // Closing would write the log of the game's own file into what is there now.
  if (isFound && _database) _database->KeepLogOnClose();
  _database.reset();
  if (_reclaimFolder) _reclaimFolder();
  // A file that the game didn't make or write may be a saved game that the player put back from a copy. The
  // game goes on with what it holds, which is newer than what it last wrote, and keeps the file beside it.
  if (isFound) {
    const fs::path aside = SetFoundAside(*found);
    AddSetAside({SetAsideFile::Reason::Found, aside, {}});
    Log::Warning(
        fmt::format("Another file was put in the place of the saved game {} while the game ran. It was "
                    "set aside as {}, and the game goes on with its own progress.",
                    _file.string(), aside.string()));
  }
  Open("the game goes on");
  _database->Replace(_values, _unseen);
  _opened = StampOf(_file);
  _reopen = false;
  Log::Info(fmt::format("The saved game {} was made again.", _file.string()));
}

void SqliteSettings::Read(std::string_view key, bool asHeld) const {
  if (!asHeld) {
    if (_asFound.contains(key)) _misread.emplace(key);
  } else if (_misread.contains(key)) {
    _readWell.emplace(key);
  }
}

void SqliteSettings::SetMisreadAside() {
  std::vector<std::string> keys;
  for (const std::string& key : _misread) {
    if (!_readWell.contains(key)) keys.push_back(key);
  }
  if (!keys.empty()) {
    const fs::path copy = FreeName(_file, "unreadable");
    _database->CopyTo(copy);
    for (const std::string& key : keys) {
      if (_asFound.erase(key) == 0) continue;
      _values.erase(key);
      _unsaved.insert(key);
    }
    Log::Warning(fmt::format(
        "Some values of the saved game are not of the type that the game reads them as: {}. They were left "
        "out, and the saved game as it was is kept as {}.",
        fmt::join(keys, ", "), copy.string()));
    AddSetAside({SetAsideFile::Reason::UnreadableValues, copy, std::move(keys)});
  }
  _misread.clear();
  _readWell.clear();
}

void SqliteSettings::Set(std::string_view key, Value value) {
  const auto found = _values.find(key);
  if (found != _values.end() && found->second == value) return;
  if (const auto asFound = _asFound.find(key); asFound != _asFound.end()) _asFound.erase(asFound);
  _values.insert_or_assign(std::string(key), std::move(value));
  _unsaved.emplace(key);
}

void SqliteSettings::Delete(std::string_view key) {
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  if (const auto asFound = _asFound.find(key); asFound != _asFound.end()) _asFound.erase(asFound);
  _unsaved.emplace(key);
  _values.erase(found);
}

void SqliteSettings::SetAsideUnreadable(std::string_view key) {
  if (!_asFound.contains(key)) return Delete(key);
  _readWell.erase(std::string(key));
  _misread.emplace(key);
  if (const auto found = _values.find(key); found != _values.end()) _values.erase(found);
}

void SqliteSettings::DeleteAll() {
  for (const auto& [key, value] : _values) _unsaved.insert(key);
  _values.clear();
  _asFound.clear();
}

bool SqliteSettings::Commit() {
  return CommitNow(false);
}

bool SqliteSettings::CommitAtQuit() {
  return CommitNow(true);
}

// The file is looked for at every commit that writes, since one that was deleted or replaced would go on
// taking writes that nobody will ever read, and at the quit, after which the next launch would read nothing.
// Another frame that writes nothing loses nothing, and looks for nothing.
bool SqliteSettings::CommitNow(bool look) {
  if (!_reopen && _unsaved.empty() && !_unseenChanged && _misread.empty() && !look) return true;
  try {
    if (_reopen || StampOf(_file) != _opened) {
      Reopen();
    } else if (SetMisreadAside(); !_unsaved.empty() || _unseenChanged) {
      _database->Save(_unsaved, _values, _unseenChanged ? &_unseen : nullptr);
      // A commit may write the log into the file.
      _opened = StampOf(_file);
    }
  } catch (const SqliteError& error) {
    _reopen = _reopen || error.MeansReopen();
    return Failed(sqlite3_errstr(error.Code));
  } catch (const StorageError& error) {
    return Failed(error.what());
  } catch (const fs::filesystem_error& error) {
    return Failed(error.code().message());
  }
  _unsaved.clear();
  _unseenChanged = false;
  if (std::exchange(_failing, false)) Log::Info("The game is being saved again.");
  return true;
}

bool SqliteSettings::Failed(std::string_view reason) {
  if (reason.ends_with('.')) reason.remove_suffix(1);
  if (!std::exchange(_failing, true)) {
    Log::Error(
        fmt::format("Cannot save the game to {}: {}. The game keeps trying: free some space on the disk, "
                    "or make the data folder writable, and it is saved again.",
                    _file.string(), reason));
  }
  return false;
}

}  // namespace pluck
