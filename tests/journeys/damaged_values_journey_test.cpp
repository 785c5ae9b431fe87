// A saved value that is not of the form in which the game keeps its key is told and set aside at launch,
// whichever key it is and whether or not the launch reads it.

#include <string>
#include <utility>
#include <vector>

#include "platform/storage/temporary_folder.h"
#include "support/journey_test.h"
#include "support/sql.h"

namespace pluck {
namespace {

using testing::UnorderedElementsAreArray;

struct OwnDataFolder {
  TemporaryFolder Folder;
};

class DamagedValuesJourney : public OwnDataFolder, public JourneyTest {
 protected:
  DamagedValuesJourney() : JourneyTest({.DataFolder = Folder.Path()}) {}

  // The keys that the store names as set aside, and not yet seen by the player.
  std::vector<std::string> SetAsideKeys() {
    const std::string keys =
        Sql(Folder.Path() / "settings.sqlite",
            "SELECT replace(keys, char(31), ' ') FROM set_aside WHERE reason = 'unreadable'");
    std::vector<std::string> split;
    for (std::size_t start = 0; start < keys.size();) {
      const std::size_t end = std::min(keys.find(' ', start), keys.size());
      split.push_back(keys.substr(start, end - start));
      start = end + 1;
    }
    return split;
  }
};

TEST_F(DamagedValuesJourney, EveryKeyOfTheListIsHeldToItsTypeAndOtherKeysAreKept) {
  const std::vector<std::pair<std::string, SettingsStore::Value>> damaged = {
      {"FistTimeCompleted", 3.75f},      // a number with a point where the game keeps an integer
      {"OFFER_POWERUP_undo", "12"},      // a text there
      {"Onboarding_learnIce", "1"},      // in a lesson's key
      {"SEEN_POWERUP_magnet", 7},        // a flag that is neither 0 nor 1
      {"EFFECT_CLAIMED_undo", "1"},      // a flag as a text
      {"GAIN_LIFE_START_AT", "zz##"},    // a time that doesn't read as one
      {"DICE_START_GAIN_AT", ""},        // nor does an empty one
      {"DAILY_KEY", 3.75f},              // a number where the game keeps a text
      {"DAILY_MONTH_2019_1", 5},         // under a month long past
      {"vaskel_leagues.damaged-12", 3},  // under a number that the game is yet to write
  };
  for (const auto& [key, value] : damaged) Set(key, value);
  Set("COINS", 1705);
  Set("NOT_A_KEY_OF_THE_GAME", 3.75f);
  Launch();
  WaitUntil("the sheet", [&] {
    return Look().HasButton("Sheet/Confirm") && Look().HasText("settings.sqlite.unreadable-1");
  });
  _game.Quit();

  std::vector<std::string> keys;
  for (const auto& [key, value] : damaged) keys.push_back(key);
  EXPECT_THAT(SetAsideKeys(), UnorderedElementsAreArray(keys));
  const std::filesystem::path copy = Folder.Path() / "settings.sqlite.unreadable-1";
  EXPECT_EQ(Sql(copy, "SELECT quote(value) FROM settings WHERE key = 'SEEN_POWERUP_magnet'"), "7");
  EXPECT_EQ(Sql(copy, "SELECT quote(value) FROM settings WHERE key = 'GAIN_LIFE_START_AT'"), "'zz##'");
  // What the game wrote since, in their place, is its own.
  for (const auto& [key, value] : damaged)
    EXPECT_FALSE(Saved().Has(key) && Saved().All().at(key) == value) << key;
  EXPECT_EQ(Saved().GetFloat("NOT_A_KEY_OF_THE_GAME"), 3.75f);
  EXPECT_EQ(Saved().GetInt("COINS"), 1705);
}

}  // namespace
}  // namespace pluck
