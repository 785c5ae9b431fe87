/*
 * Tests the saved game on real files in a temporary folder, through `DataFolder`, `SqliteSettings`
 * and `FolderFiles`. The usual path is to open a `DataFolder`, set values and commit, let it go
 * out of scope, do something to the files, then open it again and compare values, set-aside files
 * and log lines. Scopes matter: a second `DataFolder` on the same folder is refused while the
 * first lives, and uncommitted values die with it. Tests that need a running game's file read it
 * with a bare `SqliteSettings`, which isn't refused. Kills and permissions are tried in forked
 * children, which report through shared memory or a pipe.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "platform/storage/data_folder.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/temporary_folder.h"
#include "support/engine_test.h"
#include "support/eventually.h"
#include "support/full_disk.h"
#include "support/sql.h"

namespace pluck {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;
using Values = SettingsStore::Values;
using Reason = SetAsideFile::Reason;

// Runs `check` where permissions count: as root, in a child process as the user nobody, who is given
// `folder`. It returns what went wrong, if anything.
void AsAPlayer(const std::filesystem::path& folder, const std::function<std::string()>& check) {
  // Without root the permission bits already bind this process, so the check runs here and no
  // child is needed.
  if (geteuid() != 0) {
    EXPECT_EQ(check(), "");
    return;
  }
  // Used as both the user id and the group id.
  constexpr uid_t kNobody = 65534;
  // The folder itself is handed over first, because the walk below only visits what is inside it.
  ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
  // `lchown` changes a symbolic link itself, not the file that it points to.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
  // The child is a copy of this process, so an expectation that fails in it is lost to the parent.
  // The text of the fault comes back through this pipe instead.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child only writes and the parent only reads, so each closes the end that it doesn't use.
    close(pipeEnds[0]);
    // Stands as the answer if either id can't be changed, so that a check that never ran isn't
    // taken for a pass.
    std::string fault = "cannot become nobody";
    // The group goes first: once the user is no longer root, the process may not change its group.
    // `check` runs only after both calls have succeeded.
    if (setgid(kNobody) == 0 && setuid(kNobody) == 0) fault = check();
    (void)!write(pipeEnds[1], fault.data(), fault.size());
    // Ends the child here, so it doesn't go on with the tests as a second runner. Unlike `exit`,
    // it runs no exit handlers and doesn't flush the output buffers copied from the parent.
    _exit(0);
  }
  // Must come before the reading: while the parent holds a write end itself, `read` never reports
  // the end of the pipe and the loop below would hang.
  close(pipeEnds[1]);
  std::string fault;
  char buffer[256];
  // A fault may be longer than the buffer, so pieces are appended until `read` gives 0 at the end
  // of the pipe, or -1 on an error. A check that passed sends no bytes.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) fault.append(buffer, got);
  close(pipeEnds[0]);
  // Reaps the child, so that it has ended before the test goes on with the folder.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(fault, "");
}

// A folder is listed in no particular order. The set sorts the names, so the result can be
// compared with a fixed text such as "lock settings.sqlite".
std::string Files(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return fmt::format("{}", fmt::join(names, " "));
}

// A saved game of level 81 with 5000 coins, such as a player keeps as a copy.
void SaveBackup(const std::filesystem::path& file) {
  // Opens the store without a `DataFolder`, so this also works inside the folder of a running
  // game. `LEVEL_INDEX` counts from zero, which makes 80 the level 81.
  SqliteSettings copy(file);
  copy.Set("LEVEL_INDEX", 80);
  copy.Set("COINS", 5000);
  copy.Commit();
}

// Gives each test a fresh folder, and `_disk` to read and write plain files in it behind the
// store's back.
class StorageTest : public EngineTest {
 protected:
  // Opens the folder as the next launch would and closes it again before returning. It throws
  // `StorageError` while another `DataFolder` holds the same folder, which some tests use as their
  // check.
  Values Reopened() const { return DataFolder(_folder.Path()).Settings.All(); }

  // The first file found in the store's place, which the store has told of.
  std::vector<SetAsideFile> TakeFound(SqliteSettings& settings) const {
    // Taking empties the list, so a second `TakeUntold` in the same run gives nothing. Callers
    // must use the returned list.
    std::vector<SetAsideFile> told = settings.TakeUntold();
    EXPECT_EQ(told.size(), 1);
    // An `ASSERT` can't leave a function that returns a value. The empty entry keeps `told[0]`
    // valid here and in the caller after the size check has failed.
    if (told.empty()) told.push_back({});
    EXPECT_EQ(told[0].Why, Reason::Found);
    // The number 1 holds only for the first such file in the folder, so a test can call this once.
    EXPECT_EQ(told[0].File, _folder.Path() / "settings.sqlite.found-1");
    EXPECT_TRUE(Logged("settings.sqlite.found-1"));
    return told;
  }

  // Declared before `_disk`, whose initializer needs the path. Members are destroyed in reverse,
  // so the folder outlives `_disk`.
  TemporaryFolder _folder;
  FolderFiles _disk{_folder.Path()};
};

TEST_F(StorageTest, KeepsWhatWasCommittedWithItsTypeAndNothingElse) {
  // Each value is one that a careless round trip would change: 2.0f could return as an integer,
  // "42" as a number. The last key would break a statement pasted together from text. Its value is
  // four bytes, two for the é in UTF-8, then a zero and 0xFF; the explicit length keeps the zero
  // from ending it.
  const Values kept = {{"int", std::numeric_limits<int>::min()},
                       {"whole float", 2.0f},
                       {"float", 0.1f},
                       {"digits", "42"},
                       {"empty", ""},
                       {"'); DROP TABLE settings; --", std::string("é\0\xFF", 4)}};
  {
    DataFolder data(_folder.Path());
    // Committed first, so that `DeleteAll` has a stored row to remove and not just a value in
    // memory.
    data.Settings.Set("wiped", 1);
    data.Settings.Commit();
    data.Settings.DeleteAll();
    for (const auto& [key, value] : kept) data.Settings.Set(key, value);
    data.Settings.Set("deleted", 1);
    data.Settings.Commit();
    data.Settings.Delete("deleted");
    data.Settings.Commit();
    // Never committed, so it must be lost when `data` goes: the next opening has to find the
    // smallest int and not 7.
    data.Settings.Set("int", 7);
  }
  EXPECT_EQ(Reopened(), kept);
}

TEST_F(StorageTest, ANaNIsNotTakenForDamage) {
  {
    DataFolder data(_folder.Path());
    // SQLite has no NaN of its own and turns one that is bound as a number into NULL, so reading
    // it back needs care.
    data.Settings.Set("time", std::numeric_limits<float>::quiet_NaN());
    data.Settings.Commit();
  }
  // A NaN is unequal even to itself, so comparing `Values` as the other tests do would fail here.
  EXPECT_TRUE(std::isnan(DataFolder(_folder.Path()).Settings.GetFloat("time")));
}

TEST_F(StorageTest, AfterAKillItStandsAsAtTheEndOfAFrameNoOlderThanTheLastCommit) {
  constexpr int kKeys = 12;
  // Ordinary memory is copied by `fork`. This mapping stays shared, so the parent sees the child's
  // count rise and can still read it after the kill.
  void* shared =
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& committed = *new (shared) std::atomic<int>(0);
  // Long texts, so that a frame spans many pages and the log is checkpointed on the way.
  const auto textOf = [](int frame) { return std::string(3000, 'x') + std::to_string(frame); };

  for (int round = 0; round < 12; ++round) {
    // The wait grows by 7 commits a round, which moves the kill about. In round 0 the target is
    // already met, so the child may die while still opening the store; in round 3 it dies after at
    // least 21 more commits.
    const int target = committed + round * 7;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DataFolder data(_folder.Path());
      // Goes on from the frame that the last child left in the store. The first child finds none,
      // reads 0 and starts at 1. The loop has no end but the kill.
      for (int frame = data.Settings.GetInt("frame") + 1;; ++frame) {
        // The number and the twelve texts go into one commit, so a store that holds texts of
        // another frame than its number shows a torn commit.
        data.Settings.Set("frame", frame);
        for (int key = 0; key < kKeys; ++key) data.Settings.Set(std::to_string(key), textOf(frame));
        // Counted only after `Commit` has returned true. A kill between the two leaves the store
        // one frame ahead of the count, but never behind it.
        if (data.Settings.Commit()) committed = frame;
      }
    }
    EXPECT_TRUE(Eventually([&] { return committed >= target; }));
    // SIGKILL can't be caught, so no destructor runs and nothing is closed in order.
    kill(child, SIGKILL);
    // The folder can be opened again only once the child is really gone, as it held the folder
    // until then.
    waitpid(child, nullptr, 0);

    const DataFolder data(_folder.Path());
    // What a kill leaves behind must not be taken for damage.
    ASSERT_THAT(data.Settings.SetAside(), IsEmpty());
    const int frame = data.Settings.GetInt("frame");
    // At least, not equal: the child may have died after a commit and before counting it.
    ASSERT_GE(frame, committed);
    // Frame 0 means that the child died before any commit, and then there are no texts to compare.
    for (int key = 0; key < kKeys && frame > 0; ++key) {
      ASSERT_TRUE(data.Settings.GetString(std::to_string(key)) == textOf(frame)) << "in frame " << frame;
    }
  }
  munmap(shared, sizeof committed);
}

TEST_F(StorageTest, EachDamagedFileIsSetAsideUntouchedAndTheGameStartsAfresh) {
  {
    DataFolder data(_folder.Path());
    // About 20,000 bytes of text, so the file reaches well past byte 12,288, where the third kind
    // of damage ends.
    for (int key = 0; key < 200; ++key) data.Settings.Set(std::to_string(key), std::string(100, 'x'));
    data.Settings.Commit();
  }
  // Read only after the `DataFolder` above has closed, so that no open store is still writing to
  // the file.
  const std::string sound = _disk.Read("settings.sqlite").value();
  // Three kinds of damage: a file that was never a database, one cut off halfway, and one with a
  // sound beginning whose bytes 8192 to 12,287 are overwritten. The last can't be told by looking
  // at the start of the file.
  const std::vector<std::string> damaged = {"This is not a database, though it is long enough to be one.",
                                            sound.substr(0, sound.size() / 2),
                                            std::string(sound).replace(8192, 4096, 4096, '\x5A')};
  for (const std::string& bytes : damaged) {
    _disk.Write("settings.sqlite", bytes);
    {
      DataFolder data(_folder.Path());
      // An `ASSERT`, because the next line reads the first entry.
      ASSERT_EQ(data.Settings.SetAside().size(), 1);
      EXPECT_EQ(data.Settings.SetAside()[0].Why, Reason::Damaged);
      EXPECT_EQ(data.Settings.All(), Values{});
      data.Settings.Set("fresh", 1);
      data.Settings.Commit();
    }
    // The fresh store must itself be sound at the next opening, and hold nothing of the damaged
    // one.
    EXPECT_EQ(Reopened(), (Values{{"fresh", 1}}));
  }
  // Checked after the last round, so this also shows that a later file didn't overwrite an earlier
  // one: the numbers run from 1 to 3 in the order of the damage.
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const std::string name = "settings.sqlite.damaged-" + std::to_string(i + 1);
    EXPECT_TRUE(_disk.Read(name) == damaged[i]) << name;
    EXPECT_TRUE(Logged(name));
  }
}

TEST_F(StorageTest, ValuesThatCannotBeReadAreNamedAndSetAsideAndTheRestIsRead) {
  const std::filesystem::path file = _folder.Path() / "settings.sqlite";
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("LEVEL_INDEX", 40);
    data.Settings.Set("COINS", 777);
    data.Settings.Set("LANGUAGE", "French");
    data.Settings.Commit();
  }
  // A blob, a number too big for the game, and a key that is not a text.
  Sql(file,
      "UPDATE settings SET value = x'00ff' WHERE key = 'COINS';"
      "INSERT INTO settings VALUES ('LIVES', 5000000000), (x'4b4559', 1)");
  const Values readable = {{"LANGUAGE", "French"}, {"LEVEL_INDEX", 40}};
  {
    DataFolder data(_folder.Path());
    // No value has been asked for yet: values of these kinds are found by the opening itself,
    // before any typed read.
    EXPECT_EQ(data.Settings.All(), readable);
    ASSERT_EQ(data.Settings.SetAside().size(), 1);
    const SetAsideFile& aside = data.Settings.SetAside()[0];
    EXPECT_EQ(aside.Why, Reason::UnreadableValues);
    EXPECT_EQ(aside.File.filename(), "settings.sqlite.unreadable-1");
    // The key that was stored as a blob is named by its bytes read as text.
    EXPECT_THAT(aside.Keys, UnorderedElementsAre("COINS", "LIVES", "KEY"));
    EXPECT_TRUE(Logged("COINS") && Logged("settings.sqlite.unreadable-1"));
  }
  // The copy holds them as they were found; the store holds them no more, so they are set aside once.
  EXPECT_EQ(Sql(_folder.Path() / "settings.sqlite.unreadable-1",
                "SELECT hex(value) || ' ' || count(*) FROM settings WHERE key = 'COINS'"),
            "00FF 1");
  // The copy is of the whole store: the three values that were committed and the two rows inserted
  // afterwards.
  EXPECT_EQ(Sql(_folder.Path() / "settings.sqlite.unreadable-1", "SELECT count(*) FROM settings"), "5");
  const DataFolder data(_folder.Path());
  EXPECT_THAT(data.Settings.SetAside(), IsEmpty());
  EXPECT_EQ(data.Settings.All(), readable);
}

TEST_F(StorageTest, ValuesFoundOfAnotherTypeThanTheGameReadsThemAsAreNamedAndSetAside) {
  const std::filesystem::path file = _folder.Path() / "settings.sqlite";
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("LEVEL_INDEX", "40");
    data.Settings.Set("COINS", "lots");
    data.Settings.Set("ROAD_ID", 12);
    data.Settings.Set("DAILY_DAY", "2027-03-10");
    data.Settings.Set("LANGUAGE", "French");
    data.Settings.Commit();
  }
  // Put in by SQL, as a row that the game didn't write in this test.
  Sql(file, "INSERT INTO settings VALUES ('LIVES', NULL)");
  {
    DataFolder data(_folder.Path());
    SqliteSettings& settings = data.Settings;
    // The text "40" isn't converted to a number. A value of another type reads as the default,
    // here 0, and below as the fallback that the caller passes.
    EXPECT_EQ(settings.GetInt("LEVEL_INDEX"), 0);
    EXPECT_EQ(settings.GetInt("COINS", 100), 100);
    EXPECT_EQ(settings.GetString("ROAD_ID", "-1"), "-1");
    EXPECT_EQ(settings.GetInt("LIVES", 5), 5);
    // One read as its own type too, and one that the game wrote itself, are the game's to read as it will.
    EXPECT_EQ(settings.GetInt("DAILY_DAY", -1), -1);
    EXPECT_EQ(settings.GetString("DAILY_DAY"), "2027-03-10");
    settings.Set("STARS", 3);
    // An int read as a text also gives the default, but the game wrote it in this run, so `STARS`
    // must not be among the keys told of below.
    EXPECT_EQ(settings.GetString("STARS"), "");
    EXPECT_EQ(settings.GetString("LANGUAGE"), "French");
    // What the game writes over one of them is its own.
    settings.Set("LEVEL_INDEX", 0);
    // The list is taken after this commit, and one file covers the four values that were misread
    // before it.
    EXPECT_TRUE(settings.Commit());
    const std::vector<SetAsideFile> told = settings.TakeUntold();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].Why, Reason::UnreadableValues);
    EXPECT_EQ(told[0].File.filename(), "settings.sqlite.unreadable-1");
    // The keys come sorted, not in the order of reading. `LEVEL_INDEX` is named though it has been
    // overwritten, because the value found was misread before that; `DAILY_DAY` isn't, because it
    // was also read as a text.
    EXPECT_THAT(told[0].Keys, ElementsAre("COINS", "LEVEL_INDEX", "LIVES", "ROAD_ID"));
    EXPECT_TRUE(Logged("LEVEL_INDEX") && Logged("settings.sqlite.unreadable-1"));
    EXPECT_EQ(settings.GetInt("LEVEL_INDEX"), 0);
    EXPECT_TRUE(settings.Commit());
    // Reading the game's own new value and committing again must not set anything aside a second
    // time.
    EXPECT_EQ(settings.SetAside().size(), 1);
  }
  // The copy shows the store as it was found: `LEVEL_INDEX` is still the text '40' and not the 0
  // written later. The inner query sorts the rows so that the joined text is predictable.
  EXPECT_EQ(
      Sql(_folder.Path() / "settings.sqlite.unreadable-1",
          "SELECT group_concat(key || '=' || quote(value), ' ') FROM (SELECT * FROM settings ORDER BY key)"),
      "COINS='lots' DAILY_DAY='2027-03-10' LANGUAGE='French' LEVEL_INDEX='40' LIVES=NULL ROAD_ID=12");
  // The misread `COINS`, `LIVES` and `ROAD_ID` are gone from the store, while `LEVEL_INDEX` stays
  // with the value that the game wrote over it.
  EXPECT_EQ(Reopened(),
            (Values{{"DAILY_DAY", "2027-03-10"}, {"LANGUAGE", "French"}, {"LEVEL_INDEX", 0}, {"STARS", 3}}));
}

TEST_F(StorageTest, AValueFoundOfAnotherFormIsSetAsideAtOnceAndToldWithTheOthers) {
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("SEEN_POWERUP_magnet", 7);
    data.Settings.Set("COINS", "lots");
    data.Settings.Set("LIVES", 5);
    data.Settings.Commit();
  }
  {
    DataFolder data(_folder.Path());
    SqliteSettings& settings = data.Settings;
    // For a value whose type is right but whose content the caller can't use. The store can't
    // notice that by itself, so the caller says so.
    settings.SetAsideUnreadable("SEEN_POWERUP_magnet");
    EXPECT_FALSE(settings.Has("SEEN_POWERUP_magnet"));
    // Read as its own type afterwards, it stays set aside.
    EXPECT_EQ(settings.GetInt("SEEN_POWERUP_magnet", 0), 0);
    // Misread by type, to show that both ways of finding a bad value end in one file and one
    // notice.
    EXPECT_EQ(settings.GetInt("COINS", 100), 100);
    // One that the game wrote itself is only deleted.
    settings.Set("STARS", 3);
    settings.SetAsideUnreadable("STARS");
    EXPECT_TRUE(settings.Commit());
    const std::vector<SetAsideFile> told = settings.TakeUntold();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].Why, Reason::UnreadableValues);
    // `STARS` is missing here, as it was never found in the file but written in this run.
    EXPECT_THAT(told[0].Keys, ElementsAre("COINS", "SEEN_POWERUP_magnet"));
  }
  EXPECT_EQ(Sql(_folder.Path() / "settings.sqlite.unreadable-1",
                "SELECT quote(value) FROM settings WHERE key = 'SEEN_POWERUP_magnet'"),
            "7");
  EXPECT_EQ(Reopened(), (Values{{"LIVES", 5}}));
}

TEST_F(StorageTest, AnotherProgramsDatabaseIsSetAsideUntouchedAndTheGameStartsAfresh) {
  const std::filesystem::path file = _folder.Path() / "settings.sqlite";
  // From the plainly foreign to the nearly right: another table, the right table name with other
  // columns, the game's table beside a further table or a view, and a view that answers to the
  // game's names. A check of the table's name alone would accept four of the five.
  const std::vector<std::string> foreign = {
      "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('Ann', 3)",
      "CREATE TABLE settings (name TEXT, amount INTEGER); INSERT INTO settings VALUES ('Ann', 3)",
      // The game's own table, beside what the game never makes.
      "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
      "INSERT INTO settings VALUES ('LEVEL_INDEX', 40); CREATE TABLE notes (text TEXT);"
      "INSERT INTO notes VALUES ('mine')",
      "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
      "INSERT INTO settings VALUES ('LEVEL_INDEX', 40); CREATE VIEW levels AS SELECT value FROM settings",
      "CREATE VIEW settings AS SELECT 'LEVEL_INDEX' AS key, 40 AS value",
  };
  for (std::size_t i = 0; i < foreign.size(); ++i) {
    std::filesystem::remove(file);
    Sql(file, foreign[i]);
    // Taken before the game opens the file, to compare with the copy byte for byte.
    const std::string found = _disk.Read("settings.sqlite").value();
    {
      DataFolder data(_folder.Path());
      EXPECT_EQ(data.Settings.All(), Values{}) << foreign[i];
      ASSERT_EQ(data.Settings.SetAside().size(), 1) << foreign[i];
      EXPECT_EQ(data.Settings.SetAside()[0].Why, Reason::Foreign);
      data.Settings.Set("fresh", 1);
      data.Settings.Commit();
    }
    EXPECT_EQ(Reopened(), (Values{{"fresh", 1}}));
    // Not even its journal is switched.
    const std::string name = fmt::format("settings.sqlite.foreign-{}", i + 1);
    EXPECT_TRUE(_disk.Read(name) == found) << foreign[i];
    EXPECT_TRUE(Logged(name));
  }

  // The store of an older version of the game holds its one table.
  std::filesystem::remove(file);
  Sql(file,
      "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
      "INSERT INTO settings VALUES ('LEVEL_INDEX', 40)");
  const DataFolder data(_folder.Path());
  EXPECT_THAT(data.Settings.SetAside(), IsEmpty());
  EXPECT_EQ(data.Settings.All(), (Values{{"LEVEL_INDEX", 40}}));
}

TEST_F(StorageTest, AFileThatCannotBeOpenedIsAnErrorAndStaysWhereItIs) {
  // A folder can't be opened as a database, and unlike a damaged file it isn't moved aside: the
  // player is told to do it.
  std::filesystem::create_directory(_folder.Path() / "settings.sqlite");
  EXPECT_THAT([&] { Reopened(); },
              ThrowsMessage<StorageError>(
                  AllOf(HasSubstr("Cannot open the saved game"),
                        HasSubstr("It is a folder, not a saved game. Move it away, then start again."))));
  EXPECT_TRUE(std::filesystem::is_directory(_folder.Path() / "settings.sqlite"));
}

TEST_F(StorageTest, AFailedCommitIsReportedOnceAndTriedAgain) {
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("coins", 10);
    bool saved = false;
    {
      // The disk is full only for the life of this object. The results are kept in `saved` and
      // judged after it has gone.
      const FullDisk full;
      saved = data.Settings.Commit();
      data.Settings.Set("lives", 3);
      // `Commit` stands on the left of `||`, so it runs whatever the first attempt gave, and one
      // success of the two would show in `saved`.
      saved = data.Settings.Commit() || saved;
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logged("Cannot save the game"));
    // Two failed commits but one line, as a game that commits often would otherwise flood its log.
    EXPECT_EQ(_ports.Log.Lines.size(), 1);
    // Nothing is set again before this, so both changes must have been kept from the failed
    // commits.
    EXPECT_TRUE(data.Settings.Commit());
  }
  EXPECT_EQ(Reopened(), (Values{{"coins", 10}, {"lives", 3}}));
}

// The checks run where a failed expectation can't be seen, so each says what went wrong.
TEST_F(StorageTest, AStoreThatCannotBeWrittenIsRefusedAndLeavesNothingThatTheGameCannotWrite) {
  namespace fs = std::filesystem;
  const fs::path file = _folder.Path() / "settings.sqlite";
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("LEVEL_INDEX", 40);
    data.Settings.Commit();
  }
  AsAPlayer(_folder.Path(), [&]() -> std::string {
    // Gives the message of the error, or "opened", so that one text serves both the openings that
    // must fail and the one that must succeed.
    const auto refusal = [&]() -> std::string {
      try {
        const DataFolder data(_folder.Path());
      } catch (const StorageError& error) {
        return error.what();
      }
      return "opened";
    };
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    if (const std::string said = refusal();
        said.find("can't write the saved game " + file.string()) == std::string::npos)
      return "a read-only store: " + said;
    // A refused opening may leave its lock file, but no log, index or set-aside copy beside the
    // store.
    if (Files(_folder.Path()) != "lock settings.sqlite") return "left behind: " + Files(_folder.Path());
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);

    // As an earlier version left it, with an index and an empty log that only the store had been mended of.
    {
      DataFolder data(_folder.Path());
      FolderFiles(_folder.Path()).Write("settings.sqlite-shm", std::string(32768, '\0'));
      FolderFiles(_folder.Path()).Write("settings.sqlite-wal", "");
      for (const char* companion : {"-shm", "-wal"})
        fs::permissions(file.string() + companion, fs::perms::owner_write, fs::perm_options::remove);
    }
    // Here the opening must succeed although both companions are read-only, since the store itself
    // can be written.
    if (const std::string said = refusal(); said != "opened") return "a read-only index and log: " + said;

    // One that is put in its place while the game runs is kept as it is, beside the game's own. While the
    // folder can't be written, that fails, and the game says what is true while it runs.
    DataFolder data(_folder.Path());
    const fs::path replacement = _folder.Path() / "replacement";
    fs::copy_file(file, replacement);
    fs::permissions(replacement, fs::perms::owner_write, fs::perm_options::remove);
    // A rename needs write permission on the folder and not on the file, so a read-only file can
    // take the store's place.
    fs::rename(replacement, file);
    data.Settings.Set("LEVEL_INDEX", 41);
    // Only what the next commit says is to be judged below.
    _ports.Log.Lines.clear();
    fs::permissions(_folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    // The result is kept and the permission given back before any return, so that a failed check
    // doesn't leave a folder that can't be cleaned up.
    const bool savedInAFolderThatCannotBeWritten = data.Settings.Commit();
    fs::permissions(_folder.Path(), fs::perms::owner_write, fs::perm_options::add);
    if (savedInAFolderThatCannotBeWritten) return "saved in a folder that can't be written";
    if (!Logged("keeps trying") || Logged("start again"))
      return "said while running: " + (_ports.Log.Lines.empty() ? "nothing" : _ports.Log.Lines.back().Text);
    if (!data.Settings.Commit()) return "not saved once it could be";
    // `access` returns 0 when writing is allowed, so 0 is the fault here: the file must keep the
    // read-only mode that it was put there with.
    if (const fs::path found = file.string() + ".found-1";
        !fs::exists(found) || access(found.c_str(), W_OK) == 0)
      return "the read-only store that replaced the first was not kept as it was";
    // The empty name stands for the store itself. A companion that doesn't exist is fine; one that
    // exists must be writable.
    for (const char* companion : {"", "-wal", "-shm"}) {
      if (const fs::path path = file.string() + companion;
          fs::exists(path) && access(path.c_str(), W_OK) != 0)
        return path.string() + " can't be written";
    }
    return "";
  });
  // Read from the files, as the memory of a forked child is gone.
  EXPECT_EQ(Reopened(), (Values{{"LEVEL_INDEX", 41}}));
}

TEST_F(StorageTest, AFolderOrStoreTakenAwayWhileTheGameRunsIsMadeAgainWithAllThatItHeld) {
  namespace fs = std::filesystem;
  const fs::path path = _folder.Path();
  // The actions are stored, not run, so that each can strike in the middle of a running game.
  const std::vector<std::pair<const char*, std::function<void()>>> takings = {
      {"the folder removed", [&] { fs::remove_all(path); }},
      {"the store removed", [&] { fs::remove(path / "settings.sqlite"); }},
      {"the store replaced", [&] { FolderFiles(path).Write("settings.sqlite", std::string(9000, 'x')); }},
  };
  for (const auto& [taking, take] : takings) {
    DataFolder data(path);
    data.Settings.Set("LEVEL_INDEX", 41);
    ASSERT_TRUE(data.Settings.Commit());
    take();
    // Nothing has changed since the last commit, so this one has nothing to write. The next, with
    // `COINS`, has to notice the loss.
    EXPECT_TRUE(data.Settings.Commit()) << taking;
    data.Settings.Set("COINS", 10);
    EXPECT_TRUE(data.Settings.Commit()) << taking;
    // The folder that was made again must still be held against a second copy of the game.
    EXPECT_THAT([&] { Reopened(); }, ThrowsMessage<StorageError>(HasSubstr("already running"))) << taking;
    // `LEVEL_INDEX` was written before the loss and not set again, so finding 41 shows that the
    // whole store was written anew and not just the change.
    EXPECT_EQ(SqliteSettings(path / "settings.sqlite").All(), (Values{{"COINS", 10}, {"LEVEL_INDEX", 41}}))
        << taking;
    // Empties the store, so that the next round can't find this round's `COINS`.
    data.Settings.DeleteAll();
    data.Settings.Commit();
  }

  // Where the folder can't be made again, the failure is said and lasts until it can.
  DataFolder data(path);
  data.Settings.Set("LEVEL_INDEX", 42);
  fs::remove_all(path);
  // A plain file with the folder's name keeps the folder from being made again.
  FolderFiles(path.parent_path()).Write(path.filename().string(), "a file");
  EXPECT_FALSE(data.Settings.Commit());
  EXPECT_TRUE(data.Settings.IsFailing());
  // It says what is true while the game runs, not what to do before a launch.
  EXPECT_TRUE(Logged("Cannot save the game"));
  EXPECT_TRUE(Logged("The game keeps trying: free some space on the disk, or make the data folder writable"));
  // Advice that fits a failed launch would be wrong in a game that is still running.
  EXPECT_FALSE(Logged("start again"));
  EXPECT_FALSE(Logged("--data-dir"));
  fs::remove(path);
  // Clearing the way is enough: the same commit now makes the folder and the store and writes the
  // 42 that is still waiting.
  EXPECT_TRUE(data.Settings.Commit());
  EXPECT_FALSE(data.Settings.IsFailing());
  EXPECT_EQ(SqliteSettings(path / "settings.sqlite").All(), (Values{{"LEVEL_INDEX", 42}}));
}

TEST_F(StorageTest, TheQuitLooksForTheStoreThoughNothingIsLeftToWrite) {
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("LEVEL_INDEX", 40);
    data.Settings.Set("COINS", 777);
    ASSERT_TRUE(data.Settings.Commit());
    std::filesystem::remove_all(_folder.Path());
    // With nothing to write, an ordinary commit succeeds without looking at the disk, and the
    // folder stays missing. Only the commit at quit looks regardless.
    EXPECT_TRUE(data.Settings.Commit());
    EXPECT_FALSE(std::filesystem::exists(_folder.Path()));
    EXPECT_TRUE(data.Settings.CommitAtQuit());
  }
  EXPECT_EQ(Reopened(), (Values{{"COINS", 777}, {"LEVEL_INDEX", 40}}));
}

TEST_F(StorageTest, ASavedGamePutInPlaceWhileTheGameRunsIsKeptBesideTheGamesOwn) {
  namespace fs = std::filesystem;
  const fs::path file = _folder.Path() / "settings.sqlite";
  const TemporaryFolder backup;
  SaveBackup(backup.Path() / "settings.sqlite");
  DataFolder data(_folder.Path());
  data.Settings.Set("LEVEL_INDEX", 40);
  data.Settings.Set("COINS", 777);
  ASSERT_TRUE(data.Settings.Commit());
  // Copied into the folder first, because a rename can't cross file systems. The rename then puts
  // a different file under the store's name, while the game still has the old one open.
  fs::copy_file(backup.Path() / "settings.sqlite", _folder.Path() / "restored");
  fs::rename(_folder.Path() / "restored", file);

  // A change is needed, as a commit with nothing to write wouldn't look at the file.
  data.Settings.Set("COINS", 780);
  EXPECT_TRUE(data.Settings.Commit());
  const std::vector<SetAsideFile> told = TakeFound(data.Settings);
  EXPECT_THAT(data.Settings.TakeUntold(), IsEmpty());
  EXPECT_EQ(SqliteSettings(told[0].File).All(), (Values{{"COINS", 5000}, {"LEVEL_INDEX", 80}}));
  // The running game's values win under the store's own name; the restored ones are kept only in
  // the file set aside.
  EXPECT_EQ(SqliteSettings(file).All(), (Values{{"COINS", 780}, {"LEVEL_INDEX", 40}}));

  // What the game made again is its own, and so is what it makes where the file was taken away.
  data.Settings.Set("COINS", 790);
  EXPECT_TRUE(data.Settings.Commit());
  fs::remove(file);
  EXPECT_TRUE(data.Settings.CommitAtQuit());
  // Still only the first entry: a store that was taken away leaves nothing to set aside.
  EXPECT_THAT(data.Settings.SetAside(), ElementsAre(testing::Field(&SetAsideFile::Why, Reason::Found)));
  EXPECT_EQ(SqliteSettings(file).All(), (Values{{"COINS", 790}, {"LEVEL_INDEX", 40}}));
}

TEST_F(StorageTest, ASavedGameCopiedOverTheStoreWhileTheGameRunsIsKeptBesideTheGamesOwn) {
  namespace fs = std::filesystem;
  const fs::path file = _folder.Path() / "settings.sqlite";
  const TemporaryFolder backup;
  SaveBackup(backup.Path() / "settings.sqlite");
  const Values restored = {{"COINS", 5000}, {"LEVEL_INDEX", 80}};
  DataFolder data(_folder.Path());
  data.Settings.Set("LEVEL_INDEX", 40);
  data.Settings.Set("COINS", 777);
  ASSERT_TRUE(data.Settings.Commit());
  // The game's own commits, some of which write the log into the file, are not taken for another's.
  for (char round = 'a'; round < 'f'; ++round) {
    for (int key = 0; key < 1000; ++key)
      data.Settings.Set(fmt::format("filler{}", key), std::string(1000, round));
    ASSERT_TRUE(data.Settings.Commit());
  }
  // Removes the filler, so that the comparisons below need only the two real values.
  for (int key = 0; key < 1000; ++key) data.Settings.Delete(fmt::format("filler{}", key));
  ASSERT_TRUE(data.Settings.Commit());
  EXPECT_THAT(data.Settings.SetAside(), IsEmpty());

  // Unlike a rename, this writes new bytes into the file already in place, so the store can't rely
  // on the name leading to another file.
  fs::copy_file(backup.Path() / "settings.sqlite", file, fs::copy_options::overwrite_existing);
  data.Settings.Set("COINS", 780);
  EXPECT_TRUE(data.Settings.Commit());
  const std::vector<SetAsideFile> told = TakeFound(data.Settings);
  EXPECT_EQ(SqliteSettings(told[0].File).All(), restored);
  EXPECT_EQ(SqliteSettings(file).All(), (Values{{"COINS", 780}, {"LEVEL_INDEX", 40}}));

  // The quit looks too, though it has nothing to write.
  ASSERT_TRUE(data.Settings.Commit());
  fs::copy_file(backup.Path() / "settings.sqlite", file, fs::copy_options::overwrite_existing);
  EXPECT_TRUE(data.Settings.CommitAtQuit());
  ASSERT_EQ(data.Settings.SetAside().size(), 2);
  // Numbers aren't reused, so the first restored game is still there as `found-1`.
  EXPECT_EQ(data.Settings.SetAside()[1].File, _folder.Path() / "settings.sqlite.found-2");
  EXPECT_EQ(SqliteSettings(data.Settings.SetAside()[1].File).All(), restored);
  EXPECT_EQ(SqliteSettings(file).All(), (Values{{"COINS", 780}, {"LEVEL_INDEX", 40}}));
}

// However the game ended before the player had pressed its button: a kill is a store destroyed uncommitted.
TEST_F(StorageTest, EachFileSetAsideIsToldAtEveryOpeningUntilThePlayerHasSeenIt) {
  namespace fs = std::filesystem;
  const fs::path file = _folder.Path() / "settings.sqlite";
  // One launch of the game: opens the folder, collects what it is told and closes. With `seen` it
  // also marks that file as seen and commits; without it nothing is committed.
  const auto toldAtOpening = [&](const fs::path& seen = {}) {
    DataFolder data(_folder.Path());
    std::vector<std::string> told;
    for (const SetAsideFile& aside : data.Settings.TakeUntold()) {
      // A file set aside whole has no keys, so its text ends in a space, as in
      // "settings.sqlite.damaged-1 ".
      told.push_back(fmt::format("{} {}", aside.File.filename().string(), fmt::join(aside.Keys, ",")));
    }
    EXPECT_THAT(data.Settings.TakeUntold(), IsEmpty());
    if (!seen.empty()) {
      // Being seen is a change like any other and lasts only once it is committed.
      data.Settings.Seen(seen);
      EXPECT_TRUE(data.Settings.Commit());
    }
    return told;
  };
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("LEVEL_INDEX", 40);
    data.Settings.Set("COINS", 777);
    data.Settings.Commit();
  }
  Sql(file, "UPDATE settings SET value = x'00ff' WHERE key = 'COINS'");
  EXPECT_THAT(toldAtOpening(), ElementsAre("settings.sqlite.unreadable-1 COINS"));
  EXPECT_THAT(toldAtOpening(), ElementsAre("settings.sqlite.unreadable-1 COINS"));
  // The file is marked after the list was taken, so this opening still tells of it and only the
  // next one doesn't.
  EXPECT_THAT(toldAtOpening(_folder.Path() / "settings.sqlite.unreadable-1"),
              ElementsAre("settings.sqlite.unreadable-1 COINS"));
  EXPECT_THAT(toldAtOpening(), IsEmpty());
  EXPECT_EQ(Reopened(), (Values{{"LEVEL_INDEX", 40}}));

  // A damaged store, and then, in the store that the game starts afresh, a file that the quit found.
  _disk.Write("settings.sqlite", std::string(9000, 'x'));
  EXPECT_THAT(toldAtOpening(), ElementsAre("settings.sqlite.damaged-1 "));
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("LEVEL_INDEX", 41);
    ASSERT_TRUE(data.Settings.Commit());
    SaveBackup(_folder.Path() / "restored");
    fs::rename(_folder.Path() / "restored", file);
    // Found as the game goes, too late to be told in this run, so the next opening has to do it.
    EXPECT_TRUE(data.Settings.CommitAtQuit());
  }
  // The damaged file is still told of, though the store has since been started afresh and then
  // written anew.
  EXPECT_THAT(toldAtOpening(), ElementsAre("settings.sqlite.damaged-1 ", "settings.sqlite.found-1 "));
  // Marks only one of the two, so the other must go on being told until it is seen or gone.
  EXPECT_THAT(toldAtOpening(_folder.Path() / "settings.sqlite.damaged-1"),
              ElementsAre("settings.sqlite.damaged-1 ", "settings.sqlite.found-1 "));
  // One that the player took away is no longer told of.
  fs::remove(_folder.Path() / "settings.sqlite.found-1");
  EXPECT_THAT(toldAtOpening(), IsEmpty());
  EXPECT_EQ(Reopened(), (Values{{"LEVEL_INDEX", 41}}));
}

TEST_F(StorageTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
  {
    const DataFolder first(_folder.Path());
    // It is the lifetime of `first` that counts, so the refusal ends with this scope and needs no
    // clearing by hand.
    EXPECT_THAT([&] { Reopened(); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(Reopened());
}

// A file that is tried again at every frame is logged once for each run of failures.
TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
  // Counts from the start of the test, so the second run of failures is expected to bring the
  // total to 2.
  const auto failuresLogged = [&] {
    return std::ranges::count_if(
        _ports.Log.Lines, [](const MemoryLog::Line& line) { return line.Text.starts_with("Cannot write"); });
  };
  ASSERT_TRUE(_disk.Write("league.json", "old"));
  bool written = true;
  {
    const FullDisk full;
    written = _disk.Write("league.json", "new");
    // The second failure in a row, which must add no line to the log.
    _disk.Write("league.json", "newer");
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(failuresLogged(), 1);
  EXPECT_EQ(_disk.Read("league.json"), "old");
  // A write that succeeds ends the run of failures, so the next failure is logged again.
  ASSERT_TRUE(_disk.Write("league.json", "old"));
  {
    const FullDisk full;
    _disk.Write("league.json", "new");
  }
  EXPECT_EQ(failuresLogged(), 2);

  _disk.Delete("league.json");
  // Nothing else may be left either, such as a half-written file from the failed attempts.
  EXPECT_TRUE(std::filesystem::is_empty(_folder.Path()));
}

// A folder in a file's place can't be copied, only moved, and on a full disk as well.
TEST_F(StorageTest, AFolderIsMovedAsAWholeToANameThatHoldsNothing) {
  const std::filesystem::path folder = _folder.Path() / "league.json";
  std::filesystem::create_directory(folder);
  ASSERT_TRUE(FolderFiles(folder).Write("inner", "x"));
  ASSERT_TRUE(_disk.Write("taken", "mine"));
  // The target name is taken, so the move is refused and both sides stay as they were.
  EXPECT_FALSE(_disk.Rename("league.json", "taken"));
  EXPECT_EQ(_disk.Read("taken"), "mine");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  {
    const FullDisk full;
    // Moving a folder only changes its name and copies no content, so it must work with no space
    // left.
    EXPECT_TRUE(_disk.Rename("league.json", "league.json.damaged-1"));
  }
  EXPECT_FALSE(_disk.Exists("league.json"));
  EXPECT_EQ(FolderFiles(_folder.Path() / "league.json.damaged-1").Read("inner"), "x");
  // With the folder out of the way, the name can be used for a file again.
  EXPECT_TRUE(_disk.Write("league.json", "fresh"));
}

TEST_F(StorageTest, AFileNameCannotLeaveTheFolder) {
  // A path through the parent, an absolute path, the parent itself and no name at all. These
  // throw, where an ordinary failure such as a full disk returns false.
  for (const char* name : {"../escape", "/etc/passwd", "..", ""}) {
    EXPECT_THROW(_disk.Write(name, "x"), std::invalid_argument) << name;
    EXPECT_THROW(_disk.Read(name), std::invalid_argument) << name;
    EXPECT_THROW(_disk.Delete(name), std::invalid_argument) << name;
    EXPECT_THROW(_disk.Rename(name, "x"), std::invalid_argument) << name;
    // `Rename` has to check both of its names, since the target could leave the folder as well as
    // the source.
    EXPECT_THROW(_disk.Rename("x", name), std::invalid_argument) << name;
  }
}

}  // namespace
}  // namespace pluck
