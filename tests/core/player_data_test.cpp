/*
 * Checks how the player's data is loaded from the settings at launch, saved when it changes and
 * mended when a stored value can't be used. Most tests fill the settings, launch, and compare the
 * live values with what the settings then hold. Launching again over the same settings shows what
 * survives.
 */
#include "core/saved/player_data.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "core/bridge/haptics_proxy.h"
#include "engine/localization/localization.h"
#include "support/game_test.h"

namespace Vaskel {
namespace {

using PlayerDataTest = GameTest;

// The level number as the game's texts show it, so that the tests also notice a placeholder that
// lags behind the data.
std::string LevelText() {
  return Localization::Current().Format("{[CURRENT LEVEL]}");
}

TEST_F(PlayerDataTest, AFreshInstallStartsFromTheDefaults) {
  // The last day of a leap year, which makes the day number 366 rather than 365.
  _ports.Clock.Set(std::chrono::local_days(2028y / 12 / 31));
  _remoteConfig = R"({"_initial_coins": 250})";
  Launch();

  EXPECT_EQ(Player().CoinsData.Total(), 250);
  EXPECT_EQ(Player().LivesData.Total(), Config().InitialLives);
  EXPECT_EQ(Player().RoadTotalData.Total(), -3);
  EXPECT_TRUE(Player().VolumeFlag.Value() && Player().MusicFlag.Value() && Player().GyroFlag.Value());
  EXPECT_EQ(PlayerData::FreeContinues(), 3);
  EXPECT_EQ(PlayerData::RoadActiveEventId().Value(), "-1");
  EXPECT_EQ(LevelText(), "1");
  EXPECT_EQ(_ports.Settings.GetInt("APP_FIST_DAY"), 366);
  EXPECT_EQ(_ports.Settings.GetString("APP_FIRST_DATE"), "2028-12-31");
  // The fallback of -1 tells a stored 0 from a missing key: the first level's index is written at
  // launch.
  EXPECT_EQ(_ports.Settings.GetInt("LEVEL_INDEX", -1), 0);
  EXPECT_FALSE(_ports.Settings.Has("MUSIC_VOLUME")) << "Loading writes nothing else";
}

TEST_F(PlayerDataTest, ChangesAreSavedAtOnceAndComeBackAtTheNextLaunch) {
  Launch();
  const int firstDay = PlayerData::AppFistDay();
  Player().CoinsData.Increment(-30);
  Player().StarsData.Set(250);
  Player().MusicFlag.Switch();
  Player().LevelIndexData.Set(9);
  PlayerData::WinStreak().Set(2);
  PlayerData::Language().Set("German");
  // A fresh player has 100 coins here, and 100 - 30 = 70. It is read from the settings before any
  // relaunch, so the change was saved at once.
  EXPECT_EQ(_ports.Settings.GetInt("COINS"), 70);
  EXPECT_EQ(_ports.Settings.GetInt("MUSIC_VOLUME", -1), 0);
  EXPECT_EQ(LevelText(), "10");

  // Two days later the first day must still be the one stored at the first launch, not the current
  // one.
  _ports.Clock.Advance(48h);
  // Killed, since quitting ends the win streak.
  Launch();

  EXPECT_TRUE(States().IsIn(States().Menu));
  EXPECT_EQ(Player().CoinsData.Total(), 70);
  // The 250 stars set above don't come back, unlike the coins.
  EXPECT_EQ(Player().StarsData.Total(), 0);
  EXPECT_FALSE(Player().MusicFlag.Value());
  EXPECT_EQ(Player().GetLevelNumber(), 10);
  EXPECT_EQ(PlayerData::WinStreak(), 2);
  EXPECT_EQ(PlayerData::AppFistDay(), firstDay);
  EXPECT_EQ(Localization::Current().CurrentLanguage().Code, "de");
}

// A level that can't be read is the one after the furthest won, which counts from 1. Without either, it is
// the first; a level that reads is kept.
TEST_F(PlayerDataTest, ALevelThatCannotBeReadIsTheOneAfterTheFurthestWon) {
  using Value = SettingsStore::Value;
  struct Case {
    std::optional<Value> Level, FurthestWon;
    int Number;
  };
  for (const auto& [level, furthestWon, number] : {
           // Level is the stored index and Number the level shown. The text "40" is no integer, so
           // the furthest won, 40, gives level 41 at index 40. The readable index 12 gives level
           // 13, even though 40 were won.
           Case{Value("40"), Value(40), 41},
           Case{Value(3.75F), Value(40), 41},
           Case{Value(-5), Value(40), 41},
           Case{std::nullopt, Value(40), 41},
           Case{Value("40"), Value("forty"), 1},
           Case{Value(12), Value(40), 13},
       }) {
    // Without this, the index mended in one case would be read as a sound one in the next.
    _ports.Settings.DeleteAll();
    if (level) _ports.Settings.Set("LEVEL_INDEX", *level);
    if (furthestWon) _ports.Settings.Set("FistTimeCompleted", *furthestWon);
    Launch();
    EXPECT_EQ(Player().GetLevelNumber(), number) << number;
    // The mended index is also written back, so the next launch can read it.
    EXPECT_EQ(_ports.Settings.GetInt("LEVEL_INDEX", -1), number - 1);
    EXPECT_EQ(LevelText(), std::to_string(number));
  }
}

TEST_F(PlayerDataTest, TheLatestTotalIsSavedWhenAnEarlierSubscriberChangesTheItem) {
  const Object owner;
  _adjustConfig = [&](GameConfiguration& config) {
    // This subscription is made while the configuration is set up. Set(900) reaches it first, and
    // it sets 500 from inside that notification. The outer notification then goes on to the
    // saving, which must write the total as it is now, 500, and not the 900 it started with.
    config.Items.at("coins")->Subscribe(&owner, [&](const SourceInt& coins) {
      if (coins.Total > 500) Player().CoinsData.Set(500);
    });
  };
  Launch();
  Player().CoinsData.Set(900);
  EXPECT_EQ(_ports.Settings.GetInt("COINS"), 500);
}

// The game saves a count below 0 only as the unlimited uses that a first claim may give.
TEST_F(PlayerDataTest, ANegativeCountIsSetAsideAndMendedToNoneForEveryPowerUpAndBooster) {
  const std::vector<std::string> kinds = {"undo",       "magnet",    "shuffle",   "freeze",
                                          "extra_slot", "lightning", "extra_time"};
  std::vector<std::string> keys;
  for (const std::string& kind : kinds) keys.push_back("GAME_EFFECT_" + kind);
  for (const std::string& key : keys) _ports.Settings.Set(key, -5);
  _ports.Settings.Set("LEVEL_INDEX", 40);
  Launch();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(Config().Items.at(kinds[i])->Total(), 0) << kinds[i];
    EXPECT_EQ(_ports.Settings.GetInt(keys[i]), 0) << keys[i];
  }
  // Each key is reported once, and the sound LEVEL_INDEX is not among them.
  EXPECT_THAT(_ports.Settings.Unreadable, testing::UnorderedElementsAreArray(keys));

  _ports.Settings.Unreadable.clear();
  // -1 is the one negative count that is kept, so it is neither mended nor reported.
  _ports.Settings.Set("GAME_EFFECT_undo", -1);
  _ports.Settings.Set("LEVEL_INDEX", 7);
  Relaunch();
  EXPECT_EQ(Config().Items.at("undo")->Total(), -1);
  EXPECT_THAT(_ports.Settings.Unreadable, testing::IsEmpty());
}

TEST_F(PlayerDataTest, HapticsFollowTheSwitch) {
  Launch();
  for (const bool isOn : {true, false}) {
    Player().HaptcisFlag.Set(isOn);
    // Cleared after the switch is set, so that only the five calls below are counted.
    _ports.Device.Haptics = 0;
    HapticsProxy::PlayLightTap();
    HapticsProxy::PlayLighterTap();
    HapticsProxy::PlayMerge();
    HapticsProxy::PlayWin();
    HapticsProxy::PlayLose();
    EXPECT_EQ(_ports.Device.Haptics, isOn ? 5 : 0);
  }
}

}  // namespace
}  // namespace Vaskel
