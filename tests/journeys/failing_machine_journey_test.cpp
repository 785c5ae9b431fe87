// What the player sees and keeps when the machine under the game fails.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "app/save_failure_notice.h"
#include "core/config/game_configuration.h"
#include "platform/storage/folder_files.h"
#include "platform/storage/sqlite_settings.h"
#include "playtest/bot/stage_player.h"
#include "support/full_disk.h"
#include "support/journey_test.h"
#include "support/level_test.h"
#include "support/sql.h"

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

// A saved game of level 81 with 5000 coins, such as a player keeps as a copy.
void SaveBackup(const fs::path& file) {
  pluck::SqliteSettings copy(file);
  copy.Set("LEVEL_INDEX", 80);
  copy.Set("COINS", 5000);
  copy.Commit();
}

class FailingMachineJourney : public OwnDataFolder, public JourneyTest {
 protected:
  explicit FailingMachineJourney(Lessons lessons = Lessons::Done)
      : JourneyTest({.DataFolder = Folder.Path()}, lessons) {}

  // A saved game put back from a copy is told of in the window, and kept as it was found.
  void QuitAfterTheFoundSheet() {
    WaitUntil("the sheet", [&] {
      return Look().HasText("Your progress is kept") && Look().HasText("settings.sqlite.found-1");
    });
    EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
    Press("Sheet/Confirm");
    _game.Quit();
    const pluck::SqliteSettings found(Folder.Path() / "settings.sqlite.found-1");
    EXPECT_EQ(found.GetInt("COINS"), 5000);
    EXPECT_EQ(found.GetInt("LEVEL_INDEX"), 80);
  }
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

TEST_F(FailingMachineJourney, AFolderTakenAwayAtHomeIsMadeAgainByAPlainQuit) {
  Set("LEVEL_INDEX", 9);
  Set("COINS", 777);
  Launch();
  WaitForScreen("ViewMainMenu");
  Wait(10s);
  fs::remove_all(Folder.Path());
  Wait(3s);
  _game.Quit();
  EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), 9);
  EXPECT_EQ(Saved().GetInt("COINS"), 777);
}

TEST_F(FailingMachineJourney, ASavedGamePutBackWhileTheGameRunsIsKeptAsACopyAndTheWindowSaysSo) {
  Set("LEVEL_INDEX", 9);
  Set("COINS", 777);
  const TemporaryFolder backup;
  SaveBackup(backup.Path() / "settings.sqlite");
  Launch();
  WaitForScreen("ViewMainMenu");
  fs::copy_file(backup.Path() / "settings.sqlite", Folder.Path() / "restored");
  fs::rename(Folder.Path() / "restored", Folder.Path() / "settings.sqlite");
  Press("ViewMainMenu/OnOptionsClick");
  Press("PopupOptions/_toggleMusic");
  QuitAfterTheFoundSheet();
  EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), 9);
  EXPECT_EQ(Saved().GetInt("COINS"), 777);
  EXPECT_EQ(Saved().GetInt("MUSIC_VOLUME", 1), 0);
}

TEST_F(FailingMachineJourney, ASavedGameCopiedOverTheStoreWhileTheGameRunsIsKeptAsACopyAndTheWindowSaysSo) {
  Set("LEVEL_INDEX", 40);
  Set("COINS", 777);
  const TemporaryFolder backup;
  SaveBackup(backup.Path() / "settings.sqlite");
  Launch();
  Press("PopupRoadUnlock/_closeButton");
  fs::copy_file(backup.Path() / "settings.sqlite", Folder.Path() / "settings.sqlite",
                fs::copy_options::overwrite_existing);
  Press("ViewMainMenu/PlayButton");
  QuitAfterTheFoundSheet();
  EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), 40);
  EXPECT_EQ(Saved().GetInt("COINS"), 777);
}

TEST_F(FailingMachineJourney, ASavedGamePutBackAndFoundByTheQuitIsToldAtTheNextLaunch) {
  Set("LEVEL_INDEX", 40);
  Set("COINS", 777);
  Launch();
  Press("PopupRoadUnlock/_closeButton");
  SaveBackup(Folder.Path() / "restored");
  fs::rename(Folder.Path() / "restored", Folder.Path() / "settings.sqlite");
  _game.Quit();
  Launch();
  QuitAfterTheFoundSheet();
  EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), 40);
  EXPECT_EQ(Saved().GetInt("COINS"), 777);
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
// Of a saved game whose file was set aside at its opening.
class SetAsideSheetJourney : public JourneyTest {
 protected:
  using JourneyTest::JourneyTest;

  // Its sheet names the file at every launch, however the game ended, until the player has pressed its
  // button.
  void ExpectToldUntilPressed(std::string_view file, int kills) {
    for (int launch = 0; launch <= kills; ++launch) {
      Launch();
      WaitUntil("the sheet", [&] { return Look().HasButton("Sheet/Confirm") && Look().HasText(file); });
      if (launch < kills) _game.Kill();
    }
    Press("Sheet/Confirm");
    _game.Kill();
    Launch();
    Wait(3s);
    EXPECT_FALSE(Look().HasButton("Sheet/Confirm"));
  }
};

struct DamagedDataFolder : OwnDataFolder {
  DamagedDataFolder() { FolderFiles(Folder.Path()).Write("settings.sqlite", std::string(9000, 'x')); }
};

class DamagedSaveJourney : public DamagedDataFolder, public SetAsideSheetJourney {
 protected:
  DamagedSaveJourney() : SetAsideSheetJourney({.DataFolder = Folder.Path()}, Lessons::Due) {}
};

TEST_F(FailingMachineJourney, ALevelSavedAsATextIsKeptAndNamedAndTheGameGoesOn) {
  Set("LEVEL_INDEX", "40");
  Set("COINS", 777);
  Launch();
  WaitUntil("the sheet", [&] {
    return Look().HasButton("Sheet/Confirm") && Look().HasText("settings.sqlite.unreadable-1") &&
           std::ranges::any_of(Look().Texts, [](const auto& seen) {
             return seen.Text.find("LEVEL_INDEX") != std::string::npos;
           });
  });
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  Press("Sheet/Confirm");
  _game.Quit();
  EXPECT_EQ(Saved().GetInt("COINS"), 777);
  EXPECT_EQ(Sql(Folder.Path() / "settings.sqlite.unreadable-1",
                "SELECT quote(value) FROM settings WHERE key = 'LEVEL_INDEX'"),
            "'40'");
}

// A run id that is empty or garbled is named as one of another type is, and the road keeps its progress.
TEST_F(FailingMachineJourney, ARunIdThatCannotBeReadIsNamedHoweverItIsSpoilt) {
  Set("LEVEL_INDEX", 40);
  int copy = 0;
  for (const SettingsStore::Value& spoilt :
       {SettingsStore::Value(""), SettingsStore::Value("garbage"), SettingsStore::Value(5)}) {
    Set("ROAD_ID", spoilt);
    Set("ROAD_AMOUNT", 3);
    Launch();
    const std::string file = fmt::format("settings.sqlite.unreadable-{}", ++copy);
    WaitUntil(file, [&] {
      return Look().HasButton("Sheet/Confirm") && Look().HasText(file) &&
             std::ranges::any_of(Look().Texts, [](const auto& seen) {
               return seen.Text.find("ROAD_ID") != std::string::npos;
             });
    });
    Press("Sheet/Confirm");
    _game.Kill();
    EXPECT_EQ(Saved().GetInt("ROAD_AMOUNT"), 3) << copy;
    EXPECT_EQ(Saved().GetString("ROAD_ID"), "moon_67") << copy;
  }
}

// Until the player has pressed its button, however the game ends.
TEST_F(DamagedSaveJourney, TheSheetIsShownAgainAfterAKillUntilThePlayerHasPressedIt) {
  ExpectToldUntilPressed("settings.sqlite.damaged-1", 2);
}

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

// A sound store of a French player, of which one value can't be read.
struct UnreadableValueDataFolder : OwnDataFolder {
  UnreadableValueDataFolder() {
    {
      pluck::SqliteSettings store(Folder.Path() / "settings.sqlite");
      store.Set("LEVEL_INDEX", 9);
      store.Set("COINS", 777);
      store.Set("LANGUAGE", "French");
      store.Commit();
    }
    Sql(Folder.Path() / "settings.sqlite", "UPDATE settings SET value = x'00ff' WHERE key = 'COINS'");
  }
};

class UnreadableValueJourney : public UnreadableValueDataFolder, public SetAsideSheetJourney {
 protected:
  UnreadableValueJourney() : SetAsideSheetJourney({.DataFolder = Folder.Path()}) {}
};

TEST_F(UnreadableValueJourney, TheSheetIsShownAgainAfterAKillUntilThePlayerHasPressedIt) {
  ExpectToldUntilPressed("settings.sqlite.unreadable-1", 1);
}

// In the player's language, which the game sets only after the sheet has opened.
TEST_F(UnreadableValueJourney, TheGameGoesOnWithWhatItCouldReadAndNamesWhatItCouldNot) {
  Launch();
  WaitUntil("the sheet", [&] {
    return Look().HasButton("Sheet/Confirm") && Look().HasText("Quelques valeurs écartées") &&
           Look().HasText("settings.sqlite.unreadable-1");
  });
  EXPECT_FALSE(Look().HasText("Nouveau départ"));
  EXPECT_TRUE(std::ranges::any_of(Look().Texts, [](const auto& seen) {
    return seen.Text.find("n’ont pas pu être lues : COINS.") != std::string::npos;
  }));
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  Press("Sheet/Confirm");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Look().Level, 10);
  _game.Quit();
  EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), 9);
}

}  // namespace
}  // namespace Vaskel
