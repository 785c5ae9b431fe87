#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <limits>

#include "platform/storage/data_folder.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/temporary_folder.h"
#include "support/engine_test.h"
#include "support/eventually.h"

namespace pluck {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Values = SettingsStore::Values;

// While it lives, no file can grow: to the process, the disk is full.
class FullDisk {
 public:
  FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit none{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _limit{};
  sighandler_t _handler;
};

class StorageTest : public EngineTest {
 protected:
  Values Reopened() const { return DataFolder(_folder.Path()).Settings.All(); }

  TemporaryFolder _folder;
  FolderFiles _disk{_folder.Path()};
};

TEST_F(StorageTest, KeepsWhatWasCommittedWithItsTypeAndNothingElse) {
  const Values kept = {{"int", std::numeric_limits<int>::min()},
                       {"whole float", 2.0f},
                       {"float", 0.1f},
                       {"digits", "42"},
                       {"empty", ""},
                       {"'); DROP TABLE settings; --", std::string("é\0\xFF", 4)}};
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("wiped", 1);
    data.Settings.Commit();
    data.Settings.DeleteAll();
    for (const auto& [key, value] : kept) data.Settings.Set(key, value);
    data.Settings.Set("deleted", 1);
    data.Settings.Commit();
    data.Settings.Delete("deleted");
    data.Settings.Commit();
    data.Settings.Set("int", 7);
  }
  EXPECT_EQ(Reopened(), kept);
}

TEST_F(StorageTest, ANaNIsNotTakenForDamage) {
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("time", std::numeric_limits<float>::quiet_NaN());
    data.Settings.Commit();
  }
  EXPECT_TRUE(std::isnan(DataFolder(_folder.Path()).Settings.GetFloat("time")));
}

TEST_F(StorageTest, AfterAKillItStandsAsAtTheEndOfAFrameNoOlderThanTheLastCommit) {
  constexpr int kKeys = 12;
  void* shared =
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& committed = *new (shared) std::atomic<int>(0);
  // Long texts, so that a frame spans many pages and the log is checkpointed on the way.
  const auto textOf = [](int frame) { return std::string(3000, 'x') + std::to_string(frame); };

  for (int round = 0; round < 12; ++round) {
    const int target = committed + round * 7;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DataFolder data(_folder.Path());
      for (int frame = data.Settings.GetInt("frame") + 1;; ++frame) {
        data.Settings.Set("frame", frame);
        for (int key = 0; key < kKeys; ++key) data.Settings.Set(std::to_string(key), textOf(frame));
        if (data.Settings.Commit()) committed = frame;
      }
    }
    EXPECT_TRUE(Eventually([&] { return committed >= target; }));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const DataFolder data(_folder.Path());
    ASSERT_FALSE(data.Settings.DamagedFile());
    const int frame = data.Settings.GetInt("frame");
    ASSERT_GE(frame, committed);
    for (int key = 0; key < kKeys && frame > 0; ++key) {
      ASSERT_TRUE(data.Settings.GetString(std::to_string(key)) == textOf(frame)) << "in frame " << frame;
    }
  }
  munmap(shared, sizeof committed);
}

TEST_F(StorageTest, EachDamagedFileIsSetAsideUntouchedAndTheGameStartsAfresh) {
  {
    DataFolder data(_folder.Path());
    for (int key = 0; key < 200; ++key) data.Settings.Set(std::to_string(key), std::string(100, 'x'));
    data.Settings.Commit();
  }
  const std::string sound = _disk.Read("settings.sqlite").value();
  const std::vector<std::string> damaged = {"This is not a database, though it is long enough to be one.",
                                            sound.substr(0, sound.size() / 2),
                                            std::string(sound).replace(8192, 4096, 4096, '\x5A')};
  for (const std::string& bytes : damaged) {
    _disk.Write("settings.sqlite", bytes);
    {
      DataFolder data(_folder.Path());
      EXPECT_TRUE(data.Settings.DamagedFile());
      EXPECT_EQ(data.Settings.All(), Values{});
      data.Settings.Set("fresh", 1);
      data.Settings.Commit();
    }
    EXPECT_EQ(Reopened(), (Values{{"fresh", 1}}));
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const std::string name = "settings.sqlite.damaged-" + std::to_string(i + 1);
    EXPECT_TRUE(_disk.Read(name) == damaged[i]) << name;
    EXPECT_TRUE(Logged(name));
  }
}

TEST_F(StorageTest, AFileThatCannotBeOpenedIsAnErrorAndStaysWhereItIs) {
  std::filesystem::create_directory(_folder.Path() / "settings.sqlite");
  EXPECT_THAT([&] { Reopened(); }, ThrowsMessage<StorageError>(HasSubstr("Cannot open the saved game")));
  EXPECT_TRUE(std::filesystem::is_directory(_folder.Path() / "settings.sqlite"));
}

TEST_F(StorageTest, AFailedCommitIsReportedOnceAndTriedAgain) {
  {
    DataFolder data(_folder.Path());
    data.Settings.Set("coins", 10);
    bool saved = false;
    {
      const FullDisk full;
      saved = data.Settings.Commit();
      data.Settings.Set("lives", 3);
      saved = data.Settings.Commit() || saved;
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logged("Cannot save the game"));
    EXPECT_EQ(_ports.Log.Lines.size(), 1);
    EXPECT_TRUE(data.Settings.Commit());
  }
  EXPECT_EQ(Reopened(), (Values{{"coins", 10}, {"lives", 3}}));
}

TEST_F(StorageTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
  {
    const DataFolder first(_folder.Path());
    EXPECT_THAT([&] { Reopened(); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(Reopened());
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(_disk.Write("league.json", "old"));
  bool written = true;
  {
    const FullDisk full;
    written = _disk.Write("league.json", "new");
  }
  EXPECT_FALSE(written);
  EXPECT_TRUE(Logged("Cannot write"));
  EXPECT_EQ(_disk.Read("league.json"), "old");

  _disk.Delete("league.json");
  EXPECT_TRUE(std::filesystem::is_empty(_folder.Path()));
}

TEST_F(StorageTest, AFileNameCannotLeaveTheFolder) {
  for (const char* name : {"../escape", "/etc/passwd", "..", ""}) {
    EXPECT_THROW(_disk.Write(name, "x"), std::invalid_argument) << name;
    EXPECT_THROW(_disk.Read(name), std::invalid_argument) << name;
    EXPECT_THROW(_disk.Delete(name), std::invalid_argument) << name;
  }
}

}  // namespace
}  // namespace pluck
