#include "platform/sdl/user_data_folder.h"

#include <gmock/gmock.h>

#include "platform/storage/temporary_folder.h"
#include "support/scoped_variable.h"

namespace pluck {
namespace {

namespace fs = std::filesystem;

TEST(UserDataFolderTest, IsInXdgDataHomeOnlyWhereThatIsAWholePath) {
  const TemporaryFolder scratch;
  const ScopedVariable home("HOME", scratch.Path() / "home");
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

}  // namespace
}  // namespace pluck
