// What the player sees and keeps when the machine under the game fails.

#include <algorithm>
#include <filesystem>

#include "app/save_failure_notice.h"
#include "core/config/game_configuration.h"
#include "platform/storage/folder_files.h"
#include "playtest/bot/stage_player.h"
#include "support/full_disk.h"
#include "support/journey_test.h"
#include "support/level_test.h"

namespace Vaskel {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr std::string_view kNotice = "Progress not saved";
constexpr std::string_view kNoticeBody =
    "The latest progress could not be saved. Free some disk space or check the data folder: the game keeps "
    "trying.";

// Made before the game, and kept after it, so that a test can spoil it.
struct OwnDataFolder {
  TemporaryFolder Folder;
};

class FailingMachineJourney : public OwnDataFolder, public JourneyTest {
 protected:
  explicit FailingMachineJourney(Lessons lessons = Lessons::Done)
      : JourneyTest({.DataFolder = Folder.Path()}, lessons) {}
};

TEST_F(FailingMachineJourney, AFolderTakenAwayWhileTheGameRunsIsMadeAgainAndKeepsTheWin) {
  Set("LEVEL_INDEX", 9);
  Launch();
  ShrinkLevels(Get<GameConfiguration>(), 1);
  fs::remove_all(Folder.Path());
  Press("ViewMainMenu/PlayButton");
  TapCubesByKind();
  Wait(2s);
  EXPECT_FALSE(Look().HasText(kNotice));
  _game.Quit();
  EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), 10);
  EXPECT_TRUE(fs::exists(Folder.Path() / "lock"));
}

TEST_F(FailingMachineJourney, WhileSavingFailsTheGameSaysSoAndLetsThePlayerGoOn) {
  Launch();
  WaitForScreen("ViewMainMenu");
  EXPECT_FALSE(Look().HasText(kNotice));
  {
    const FullDisk full;
    Press("ViewMainMenu/PlayButton");
    WaitUntil("the notice", [&] { return Look().HasText(kNotice); });
    WaitUntil("play", [&] { return Look().State == "ActivePlay" && StagePlayer::CanAct(); });
    EXPECT_TRUE(Look().HasButton("ViewGame/OnOptionsClick"));
    EXPECT_THAT(Look().ClippedTexts(), IsEmpty());

    // The card says it in full, then gives the screen back and keeps only its title at the top edge.
    EXPECT_TRUE(Look().HasText(kNoticeBody));
    Wait(pluck::SaveFailureNotice::kCardTime);
    EXPECT_TRUE(Look().HasText(kNotice));
    EXPECT_FALSE(Look().HasText(kNoticeBody));
  }
  WaitUntil("the notice to go", [&] { return !Look().HasText(kNotice); });
  const SettingsStore::Values playing = Saved().All();
  _game.Kill();
  EXPECT_EQ(Saved().All(), playing);
}

// Like a damaged store, a league record that can't be read is kept as it was found, and the window says so.
TEST_F(FailingMachineJourney, ADamagedLeagueRecordIsKeptAsFoundAndASheetSaysTheLeaguesStartAfresh) {
  const std::string cut = R"({"previous":{"_uid":"")";
  Set("LEVEL_INDEX", 40);
  Set("vaskel_leagues", cut);
  Launch();
  WaitForButton("Sheet/Confirm");
  EXPECT_TRUE(Look().HasText("Leagues start afresh"));
  EXPECT_TRUE(Look().HasText("vaskel_leagues.damaged-1"));
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  Press("Sheet/Confirm");
  // The home goes on with its popups.
  WaitForButton("PopupRoadUnlock/_closeButton");
  _game.Kill();
  EXPECT_EQ(Saved().GetString("vaskel_leagues.damaged-1"), cut);
}

// The data folder already holds a store that can't be read.
struct DamagedDataFolder : OwnDataFolder {
  DamagedDataFolder() { FolderFiles(Folder.Path()).Write("settings.sqlite", std::string(9000, 'x')); }
};

class DamagedSaveJourney : public DamagedDataFolder, public JourneyTest {
 protected:
  DamagedSaveJourney() : JourneyTest({.DataFolder = Folder.Path()}, Lessons::Due) {}
};

TEST_F(DamagedSaveJourney, TheFirstLevelWaitsUnderTheSheetThatSaysTheGameStartsAfresh) {
  Launch();
  WaitUntil("level 1 under the sheet", [&] {
    return Look().HasButton("Sheet/Confirm") && Look().HasText("Starting afresh") &&
           std::ranges::count(Look().Screens, "ViewGame") == 1;
  });
  Wait(1s);
  const Seconds before = Look().TimeLeft;
  Wait(10s);
  EXPECT_EQ(Look().TimeLeft, before);

  Press("Sheet/Confirm");
  Wait(3s);
  EXPECT_EQ(Look().State, "ActivePlay");
  EXPECT_LT(Look().TimeLeft, before - 2s);
}

}  // namespace
}  // namespace Vaskel
