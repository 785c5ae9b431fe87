/*
 * Plays through the developer console as a user would, by pressing its rows and typing into its
 * fields. Each row edits one configuration value and stores it under the field's name followed by
 * 1, and a later launch reads it back and applies it if it is sound. The tests therefore store
 * values before launching, or edit them and look at the settings, the live configuration and the
 * level that is started.
 */
#include "devconsole/dev_console.h"

#include <fmt/format.h>

#include <limits>

#include "board/shape/shape_displayer_configuration.h"
#include "core/config/game_configuration.h"
#include "core/flow/game_manager.h"
#include "core/services/game_service_locator.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ports/data_files.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/screen_guide.h"
#include "support/journey_test.h"

namespace Vaskel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DevConsoleJourney : public JourneyTest {
 protected:
  // Both values must be stored before the launch: the first makes the console appear, and the
  // second puts the player at level 3.
  void LaunchAsAdministrator() {
    Set("admin_dev", 1);
    Set("LEVEL_INDEX", 2);
    Launch();
  }
  // Looks a row up by its field's name and returns the first widget of that type in it. The row
  // must exist, since the result of Find is used unchecked.
  template <class Widget>
  static Widget& WidgetOf(std::string_view field) {
    return *DevConsole::Instance().GetNode().Find(field)->GetComponentInChildren<Widget>();
  }
};

TEST_F(DevConsoleJourney, OptionsSurviveARestartAndApplyEvenWhenTheConsoleIsInvisible) {
  LaunchAsAdministrator();
  Press("DevConsole/ShowConfigurations");
  Press("DevConsole/_infinitePowerUps");
  Press("DevConsole/Sensitivity");
  Press("DevConsole/ShowIdle");
  EXPECT_TRUE(Get<GameConfiguration>().InfiniteGameEffects());

  // Hides the console for the next launch. What was set in it must still apply.
  Get<GameConfiguration>().SetAdminDebug(false);
  Relaunch();
  EXPECT_TRUE(Get<GameConfiguration>().InfinitePowerUps);
  // The press sets the slider by where it lands, so the value is only roughly known.
  EXPECT_NEAR(Get<GameConfiguration>().ShapeDisplayerConfig->Sensitivity, 5, 0.5);
  for (const SeenButton& button : Look().Buttons) EXPECT_FALSE(button.Path.starts_with("DevConsole"));
}

// An older build offered an inertia of 1, at which a released shape turns for ever.
TEST_F(DevConsoleJourney, AStoredInertiaAtWhichTheShapeWouldNeverRestIsNotApplied) {
  Set("Inertia1", 1.0f);
  Launch();
  // As board.json ships it.
  EXPECT_EQ(Get<GameConfiguration>().ShapeDisplayerConfig->Inertia, 0.45f);
}

TEST_F(DevConsoleJourney, RestartsAtTheLevelTyped) {
  LaunchAsAdministrator();
  Press("DevConsole/ShowConfigurations");
  Press("DevConsole/CustomLevel");
  // The field starts at 1, so typing "1" makes it 11. The "x" is refused and level 11 is kept,
  // which is index 10.
  for (const char* typed : {"1", "x"}) {
    Input::Current().PushText(typed);
    Wait(0.1s);
  }
  Press("DevConsole/RestartLevel");
  WaitUntil("the level", [&] { return Look().HasScreen("ViewGame"); });
  EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), 10);
}

TEST_F(DevConsoleJourney, ClearingTheAccountInALevelLeavesNothingBehind) {
  LaunchAsAdministrator();
  Ports::Current().Files.Write("vaskel_leagues.json", "{}");
  // The clearing happens in the middle of a level, so whatever is still running must not write its
  // progress back afterwards.
  Press("ViewMainMenu/PlayButton");
  Wait(2s);
  Press("DevConsole/ShowConfigurations");
  Press("DevConsole/OnClearAccount");
  EXPECT_THAT(Saved().All(), testing::IsEmpty());
  Launch();
  EXPECT_FALSE(Ports::Current().Files.Read("vaskel_leagues.json"));
}

// The field first holds what an older build stored, which no level can be.
TEST_F(DevConsoleJourney, TheLevelFieldTakesOnlyLevelsThatCanBeCountedOnFromAndSaysWhenItRefuses) {
  // One more than this would overflow, so the stored number is passed over and the default of 1
  // stays.
  Set("CustomLevel1", std::numeric_limits<int>::max());
  LaunchAsAdministrator();
  EXPECT_EQ(Get<GameManager>().CustomLevel, 1);
  Press("DevConsole/ShowConfigurations");
  Press("DevConsole/CustomLevel");
  const std::string refusal = fmt::format("Only 1 to {}", GameManager::kHighestCustomLevel);
  const struct {
    std::string Typed;
    bool Taken;
  } kCases[] = {
      {"0", false}, {"2147483647", false}, {std::to_string(GameManager::kHighestCustomLevel), true}};
  for (const auto& [typed, taken] : kCases) {
    while (!WidgetOf<TextInput>("CustomLevel").Text().empty()) _game.PressKey(Key::Backspace);
    _game.Type(typed);
    EXPECT_EQ(Look().HasText(refusal), !taken) << typed;
    EXPECT_EQ(Get<GameManager>().CustomLevel, taken ? std::stoi(typed) : 1) << typed;
  }

  Press("DevConsole/RestartLevel");
  WaitUntil("the level", [&] { return Look().HasScreen("ViewGame"); });
  EXPECT_EQ(Look().Level, GameManager::kHighestCustomLevel);
  const int coins = Look().Coins;
  PlayLevels(_game, 1);
  // Through the end of the level and the home's popups, without starting another level.
  int chests = 0;
  // Presses whatever each popup offers, once a second. On the main menu no button is chosen, as
  // Play would start another level.
  for (int step = 0; step < 20; ++step) {
    const Sight sight = Look();
    const std::string& top = sight.Screens.back();
    chests += top == "PopupGenericRewards" ? 1 : 0;
    const SeenButton* button = top == "ViewMainMenu" ? nullptr : ChooseButton(top, sight.Buttons);
    if (button) _game.Press(button->Path);
    Wait(1s);
  }
  EXPECT_EQ(Look().State, "Menu");
  // The number after the highest one allowed still counts up normally.
  EXPECT_EQ(Look().Level, GameManager::kHighestCustomLevel + 1);
  EXPECT_EQ(chests, 0) << "The chapters that the restart skipped give no chests";
  EXPECT_GT(Look().Coins, coins);
}

// Restart starts what the field shows: a refused entry gives way to the level kept when the editing ends,
// whether Enter or a tap elsewhere ends it.
TEST_F(DevConsoleJourney, ARefusedLevelGivesWayToTheOneThatRestartStarts) {
  Set("CustomLevel1", 25);
  LaunchAsAdministrator();
  Press("DevConsole/ShowConfigurations");
  const TextInput& field = WidgetOf<TextInput>("CustomLevel");
  EXPECT_EQ(field.Text(), "25");
  const std::string refusal = fmt::format("Only 1 to {}", GameManager::kHighestCustomLevel);
  Press("DevConsole/CustomLevel");
  _game.Type("x");
  EXPECT_EQ(field.Text(), "25x");
  _game.PressKey(Key::Enter);
  EXPECT_EQ(field.Text(), "25");
  EXPECT_TRUE(Look().HasText(refusal)) << "It says why";

  Press("DevConsole/CustomLevel");
  // The "0" is added to the restored 25 and makes 250, which is accepted and clears the refusal.
  // The "-" then makes the entry invalid again, and pressing Restart ends the editing, so 250 is
  // shown and started at index 249.
  _game.Type("0");
  EXPECT_FALSE(Look().HasText(refusal));
  _game.Type("-");
  Press("DevConsole/RestartLevel");
  EXPECT_EQ(field.Text(), "250");
  WaitUntil("the level", [&] { return Look().HasScreen("ViewGame"); });
  EXPECT_EQ(Look().Level, 250);
  EXPECT_EQ(Saved().GetInt("LEVEL_INDEX"), 249);
}

// A sample configuration with one field for each kind of row tested below.
struct Tuning {
  int Count = 3;
  float Speed = 1;
  Vec3 Offset{1, 2.5f, 3};
};

// The rows are bound to the fields of the object passed in, so stored values show up in the
// caller's own Tuning.
std::vector<DevOption> DevOptionsOf(Tuning& tuning) {
  return {SliderIntFromConfiguratorAttribute{{"Count", tuning.Count}, 0, 10},
          FloatFromConfiguratorAttribute{{"Speed", tuning.Speed}},
          Vector3FromConfiguratorAttribute{"Offset", tuning.Offset}};
}

TEST_F(DevConsoleJourney, TheOtherKindsOfRowStoreTheirEditsAndIgnoreNonsense) {
  // 99 is outside the slider's 0 to 10 and "1|2" lacks a third number, so both are ignored and the
  // defaults stay. The speed of 0.5 is sound and is applied.
  Set("Count1", 99);
  Set("Speed1", 0.5f);
  Set("Offset1", "1|2");
  LaunchAsAdministrator();
  Tuning tuning;
  DevConsole::Instance().ExtractConfigurations(tuning);
  EXPECT_EQ(tuning.Count, 3);
  EXPECT_EQ(tuning.Speed, 0.5f);
  EXPECT_EQ(tuning.Offset, Vec3(1, 2.5f, 3));

  // The slider works in fractions of its range: 0.79 of 10 is 7.9, which is cut to 7.
  WidgetOf<Slider>("Count").SetValue(0.79f);
  // This is the first of the row's inputs, the x. Text that is no number counts as 0 there, and y
  // and z keep their values.
  WidgetOf<TextInput>("Offset").SetText("abc");
  EXPECT_EQ(Saved().GetInt("Count1"), 7);
  EXPECT_EQ(Saved().GetString("Offset1"), "0|2.5|3");
  // Parsing a whole stored vector is stricter: it throws and names the element it couldn't read.
  EXPECT_THAT([] { DevConsole::DeserializeVector3("1|x|3"); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("element \"x\".")));
}

}  // namespace
}  // namespace Vaskel
