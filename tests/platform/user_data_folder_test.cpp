/*
 * Checks which folder UserDataFolder picks as XDG_DATA_HOME and HOME are changed for one scope at
 * a time, and that it creates the folder. An absolute XDG_DATA_HOME wins, then an absolute HOME,
 * then the home in the user database.
 */
#include "platform/sdl/user_data_folder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/storage/temporary_folder.h"
#include "support/scoped_variable.h"

namespace pluck {
namespace {

namespace fs = std::filesystem;

TEST(UserDataFolderTest, IsInXdgDataHomeOnlyWhereThatIsAWholePath) {
  const TemporaryFolder scratch;
  const ScopedVariable home("HOME", scratch.Path() / "home");
  // The slash at the end matters, since path comparison goes by elements: "a/b/" differs from
  // "a/b".
  const fs::path usual = scratch.Path() / "home/.local/share/corvessa.vaskel.pluck/";
  const std::pair<std::string, fs::path> cases[] = {
      {scratch.Path() / "data", scratch.Path() / "data/corvessa.vaskel.pluck/"},
      {"", usual},
      {"data", usual},
      {"./data", usual},
  };
  for (const auto& [given, folder] : cases) {
    const ScopedVariable data("XDG_DATA_HOME", given);
    EXPECT_EQ(UserDataFolder("corvessa.vaskel.pluck"), folder) << given;
    EXPECT_TRUE(fs::is_directory(folder)) << given;
  }
}

// Not at the root, nor where the game was started from: in the home folder that the user database gives.
TEST(UserDataFolderTest, IsInTheUsersOwnHomeWhenHomeIsEmptyOrRelative) {
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  // This test works in the real home folder, so the process id keeps its name apart from other
  // runs.
  const std::string application = "pluck-home-test-" + std::to_string(getpid());
  const fs::path folder = fs::path(user->pw_dir) / ".local/share" / application / "";
  const ScopedVariable data("XDG_DATA_HOME", "");
  for (const std::string given : {"", "home", "./home"}) {
    const ScopedVariable home("HOME", given);
    EXPECT_EQ(UserDataFolder(application), folder) << given;
    // Takes only an empty folder and throws for a full one, so contents are never deleted.
    fs::remove(folder);
  }
}

}  // namespace
}  // namespace pluck
