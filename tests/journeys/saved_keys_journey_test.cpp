// Whatever a wide play leaves in the settings store is an entry of the saved keys' list, which the privacy
// page declares and the spoilt-saves soak spoils.

#include <fmt/format.h>

#include "app/saved_key_list.h"
#include "core/config/game_configuration.h"
#include "core/saved/saved_keys.h"
#include "core/services/game_service_locator.h"
#include "core/time/calendar.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/monkey.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/buttons.h"
#include "playtest/look.h"
#include "support/journey_test.h"
#include "support/level_test.h"

namespace pluck {
namespace {

using namespace Vaskel;

// Every feature is open.
constexpr int kLateLevel = 46;

class SavedKeysJourney : public JourneyTest {
 protected:
  SavedKeysJourney() {
    _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, 13) + 10h);
    Set("LEVEL_INDEX", kLateLevel - 1);
    Set("COINS", 5000);
  }

  // On through the end of a level and the popups of the home, until the home has stayed on top a while.
  void SettleAtHome() {
    for (int step = 0, calm = 0; step < 60 && calm < 3; ++step) {
      const std::string top = SettledScreen();
      const std::vector<SeenButton> buttons = ReachableButtons();
      const SeenButton* button = top == "ViewMainMenu" ? nullptr : ChooseButton(top, buttons);
      if (button) _game.Tap(button->Position);
      calm = top == "ViewMainMenu" ? calm + 1 : 0;
      Wait(0.7s);
    }
    ASSERT_EQ(SettledScreen(), "ViewMainMenu");
  }

  void VisitTheShop() {
    Press("BottomNavigationMenu/_shopToggle");
    WaitForScreen("ViewShop");
    Press("ViewShop/bundle_starter");
    Press("PopupConfirmation/TriggerHide");
    Press("BottomNavigationMenu/_homeToggle");
  }
};

TEST_F(SavedKeysJourney, EveryKeyThatAWidePlayLeavesIsAnEntryOfTheList) {
  Launch();
  ShrinkLevels(Get<GameConfiguration>(), 1);
  PlayLevels(_game, 2);
  SettleAtHome();
  VisitTheShop();
  Press("BottomNavigationMenu/_leagueToggle");
  WaitForScreen("ViewLeagueHome");
  Press("BottomNavigationMenu/_homeToggle");
  SettleAtHome();
  Press("ViewMainMenu/DailyButton");
  WaitForScreen("ScreenDailyPuzzles");
  const MonkeyReport report = RunMonkey(_game, 6'000);
  EXPECT_GE(report.Frames.size(), 6);
  Relaunch();
  ShrinkLevels(Get<GameConfiguration>(), 1);
  PlayLevels(_game, 1);

  const auto& saved = Saved().All();
  // The play reached the features whose keys are built from a pattern.
  for (const char* key : {"LEVEL_INDEX", "GRANTED_TRANSACTIONS", "vaskel_leagues", "GAME_EFFECT_magnet",
                          "DAILY_MONTH_2027_3", "Onboarding_learnIce"}) {
    EXPECT_TRUE(saved.contains(key)) << key;
  }
  GameConfiguration& config = Get<GameConfiguration>();
  for (const auto& [key, value] : saved) EXPECT_NE(EntryOf(key, config), nullptr) << key;
  // Each holds the form of its entry's type, so that a launch over them sets none of them aside.
  Relaunch();
  Wait(2s);
  EXPECT_FALSE(Look().HasButton("Sheet/Confirm"));
}

}  // namespace
}  // namespace pluck
