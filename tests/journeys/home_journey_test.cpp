/*
 * Drives the home screen and its popups in a running game, and checks what is seen, heard and
 * saved. The fixture launches at a saved level before each test body, so a test starts with the
 * main menu up and presses buttons by their `Screen/Button` path. Look() gives the present screen,
 * Events() what was recorded so far, and Saved() the stored values. Where no button leads to a
 * popup or a state, a test asks UIManager or changes the configuration directly. After a quit the
 * game has to be launched again before the next press.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/config/game_configuration.h"
#include "core/saved/saved_keys.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "engine/content/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "platform/storage/sqlite_settings.h"
#include "support/journey_test.h"
#include "ui/home/view_main_menu.h"
#include "ui/kit/home_button.h"
#include "ui/options/popup_options.h"
#include "ui/options/popup_rate_app.h"
#include "ui/screens/popup_confirmation.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class HomeJourney : public JourneyTest {
 protected:
  // The saved index counts from 0 and the label from 1, so index 1 shows as "Level 2". It has to
  // be set before Launch(), or the game would start without it.
  HomeJourney() {
    Set("LEVEL_INDEX", 1);
    Launch();
    WaitForScreen("ViewMainMenu");
  }

  // at() throws on a missing key, so a setting that was never written fails the test instead of
  // passing for a default.
  SettingsStore::Value SavedAs(const std::string& key) { return Saved().All().at(key); }
  static std::string Backdrop() {
    // Takes the first Image found under the main menu's node, so this names the backdrop only
    // while no other image comes before it.
    return UIManager::GetScreen<ViewMainMenu>()
        .GetNode()
        .GetComponentInChildren<Image>()
        ->CurrentSprite()
        ->Name;
  }
};

TEST_F(HomeJourney, LaunchAwaitAPopupSwitchThemeAndLanguageAndLaunchAgain) {
  EXPECT_EQ(Look().State, "Menu");
  EXPECT_TRUE(Look().HasText("Level 2"));
  EXPECT_THAT(Events("sound"), Contains(StartsWith("classic_")));

  // The handle is kept so that the answer can be read later: the request is still running while
  // the popup is up, and await_resume() is read only once the popup has closed.
  const auto rating = UIManager::ShowScreenWithResponse<PopupRateApp, RateAppResponse>();
  WaitForScreen("PopupRateApp");
  EXPECT_FALSE(Look().HasButton("ViewMainMenu/PlayButton"));
  EXPECT_TRUE(rating.IsRunning());
  // `#4` picks the fourth of the buttons that share this path, counted from 1, which is why the
  // answer is 4 stars.
  Press("PopupRateApp/_starsButtons#4");
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(rating.await_resume()->Stars, 4);

  auto& config = Get<GameConfiguration>();
  EXPECT_EQ(Backdrop(), "ui/backdrop");
  // Setting the value is enough: the backdrop and the label follow at once, with no wait and no
  // reopening of the screen.
  config.DifficultyCurrentLevelTheme.Set(config.HardLevelTheme);
  EXPECT_EQ(Backdrop(), "ui/backdrop_hard");
  EXPECT_TRUE(Look().HasText("Hard"));

  Press("ViewMainMenu/OnOptionsClick");
  Press("PopupOptions/_toggleMusic");
  Press("PopupOptions/OnLanguagesClick");
  Press("PopupLanguages/French");
  EXPECT_TRUE(Look().HasText("Langue"));
  EXPECT_TRUE(Look().HasText("Niveau 2"));
  _game.Back();
  WaitForScreen("PopupOptions");
  _game.Back();
  WaitForScreen("ViewMainMenu");
  // Each Back() took away one popup, first the languages and then the options, so only the menu is
  // left on the stack.
  EXPECT_EQ(Look().StackDepth, 1u);

  Relaunch();
  WaitForScreen("ViewMainMenu");
  EXPECT_TRUE(Look().HasText("Niveau 2"));
  EXPECT_EQ(SavedAs("MUSIC_VOLUME"), SettingsStore::Value(0));
  Press("ViewMainMenu/OnOptionsClick");
  // The music was saved as off, so one press must turn it on. Had the switch opened as on, this
  // press would save 0 again.
  Press("PopupOptions/_toggleMusic");
  EXPECT_EQ(SavedAs("MUSIC_VOLUME"), SettingsStore::Value(1)) << "the switch began where it was left";
}

TEST_F(HomeJourney, NoTextIsClippedInAnyLanguage) {
  Press("ViewMainMenu/OnOptionsClick");
  // The options stay open through the whole loop, so each round has to close both popups it opened
  // before the next can reach the languages button.
  for (const std::string language : {"French", "German", "Spanish", "Italian", "Portuguese", "English"}) {
    SCOPED_TRACE(language);
    Press("PopupOptions/OnLanguagesClick");
    Press("PopupLanguages/" + language);
    Press("PopupLanguages/_closeButton");
    UIManager::ShowScreen<PopupRateApp>();
    WaitForScreen("PopupRateApp");
    EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
    Press("PopupRateApp/_closeButton");
  }
}

TEST_F(HomeJourney, TheRatePopupTellsLaterFromClosed) {
  // Both ways out leave 0 stars, so only Ignored tells them apart: true for "maybe later", false
  // for the close button.
  for (const bool later : {true, false}) {
    const auto rating = UIManager::ShowScreenWithResponse<PopupRateApp, RateAppResponse>();
    Press(later ? "PopupRateApp/OnMaybeLaterClick" : "PopupRateApp/_closeButton");
    WaitForScreen("ViewMainMenu");
    EXPECT_EQ(rating.await_resume()->Ignored, later);
    EXPECT_EQ(rating.await_resume()->Stars, 0);
  }
}

TEST_F(HomeJourney, AConfirmationRunsItsActionOnceHoweverItCloses) {
  int actions = 0;
  const auto confirm = [&] {
    UIManager::ShowScreen<PopupConfirmation>(
        [&](PopupConfirmation& popup) { popup.Setup("Title", "Content", [&] { ++actions; }); });
    WaitForScreen("PopupConfirmation");
  };
  confirm();
  EXPECT_TRUE(Look().HasText("OK"));
  // The popup is already closing when Back() comes, and that second request to leave must not run
  // the action again.
  Press("PopupConfirmation/TriggerHide");
  _game.Back();
  EXPECT_EQ(actions, 1);

  confirm();
  // Showing the main menu takes the popup away without its button being pressed, and the action
  // still runs: 1 + 1 = 2.
  UIManager::ShowScreen<ViewMainMenu>();
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(actions, 2);
}

TEST_F(HomeJourney, EnoughVibrationTapsInOneOpeningSwitchTheAdministratorModeAndQuit) {
  const auto openAndTap = [&](int taps) {
    Press("ViewMainMenu/OnOptionsClick");
    for (int tap = 0; tap < taps; ++tap) Press("PopupOptions/_toggleHaptics");
  };
  // One press short of the limit, then closed. If the count outlived the closing, the first press
  // of the next opening would quit the game and leave the other presses without a button.
  openAndTap(PopupOptions::kAdminOnPresses - 1);
  Press("PopupOptions/_closeButton");
  openAndTap(PopupOptions::kAdminOnPresses);
  EXPECT_FALSE(_game.IsRunning());
  EXPECT_EQ(SavedAs("admin_dev"), SettingsStore::Value(1));

  // The mode was saved as 1, so this launch begins with it on. Switching it off has a limit of its
  // own.
  Launch();
  openAndTap(PopupOptions::kAdminOffPresses);
  EXPECT_FALSE(_game.IsRunning());
  EXPECT_EQ(SavedAs("admin_dev"), SettingsStore::Value(0));
}

// A file address as the browser reads it.
std::filesystem::path FileOf(std::string_view url) {
  std::string path;
  for (std::size_t i = url.find("//") + 2; i < url.size(); ++i) {
    path +=
        url[i] == '%' ? static_cast<char>(std::stoi(std::string(url.substr(i + 1, 2)), nullptr, 16)) : url[i];
    // Steps over the two digits just read; the loop's own step then passes the `%`.
    if (url[i] == '%') i += 2;
  }
  return path;
}

TEST_F(HomeJourney, ThePrivacyButtonOpensTheShippedPageUnlessAHostIsSet) {
  Press("ViewMainMenu/OnOptionsClick");
  Press("PopupOptions/OnPrivacyPolicyPress");
  const std::vector<std::string> urls = Events("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_THAT(urls[0], StartsWith("file:///"));
  const std::filesystem::path page = FileOf(urls[0]);
  // Asks whether both are the same file, so a different spelling of the path still passes.
  EXPECT_TRUE(std::filesystem::equivalent(page, Assets::Current().Folders.Content / "privacy.html"));
  std::ifstream file(page);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  for (const char* told :
       {"settings.sqlite", "stand_ins.log", "content/settings.json", "privacyPolicyAddress"})
    EXPECT_THAT(text, HasSubstr(told));
  // Each kind of copy that the store sets aside beside it.
  for (const auto& [reason, name] : pluck::kSetAsideNames) {
    // The closing tag is part of the search, so that `-10` can't pass for `-1`.
    EXPECT_NE(text.find(fmt::format(".{}-1</code>", name)), std::string::npos) << name;
  }
  // Each saved key is declared, in the page's own words, which may break across a line.
  std::string prose;
  // Folds each run of white space into one space and drops it at the start, so a phrase broken as
  // `is\n  kept` is found as `is kept`.
  for (const char letter : text) {
    // isspace() is undefined for a negative char, which a byte of a UTF-8 letter can be, hence the
    // cast.
    const bool space = std::isspace(static_cast<unsigned char>(letter)) != 0;
    if (!space || (!prose.empty() && prose.back() != ' ')) prose += space ? ' ' : letter;
  }
  for (const SavedKey& entry : SavedKeys::All) {
    EXPECT_NE(prose.find(entry.Keeps), std::string::npos) << entry.Pattern << " keeps " << entry.Keeps;
  }
  // Each switch of the options is a setting that the page says is kept.
  const auto lower = [](std::string words) {
    std::ranges::transform(words, words.begin(), [](unsigned char c) { return std::tolower(c); });
    return words;
  };
  const std::vector<Toggle*> switches =
      UIManager::GetScreen<PopupOptions>().GetNode().GetComponentsInChildren<Toggle>();
  // Without this, options that held no switches would pass the loop below with nothing checked.
  ASSERT_FALSE(switches.empty());
  for (const Toggle* toggle : switches) {
    const std::string label = toggle->GetNode().GetComponentInChildren<Label>()->Text();
    EXPECT_NE(lower(text).find(lower(label)), std::string::npos) << label;
  }

  // The first address is still recorded, and ElementsAre() below accepts the new one alone.
  ForgetEvents();
  // The options are still open from before, so this also shows that the address is read at the
  // press and not at the opening.
  Get<GameConfiguration>().Web.PrivacyPolicyAddress = "https://pluck.test";
  Press("PopupOptions/OnPrivacyPolicyPress");
  EXPECT_THAT(Events("url"), testing::ElementsAre("https://pluck.test/privacy.html"));
}

TEST_F(HomeJourney, ALevelHidesTheBottomMenuAndItsOptionsOfferTheWaysOut) {
  EXPECT_TRUE(Look().HasButton("BottomNavigationMenu/_homeToggle"));
  Press("ViewMainMenu/OnOptionsClick");
  WaitForScreen("PopupOptions");
  EXPECT_FALSE(Look().HasButton("BottomNavigationMenu/_homeToggle"));
  EXPECT_FALSE(Look().HasButton("PopupOptions/OnRestartPress"));
  // This tap takes the options away; the menu's PlayButton can't be pressed while a popup covers
  // it.
  _game.Tap({270, 930});

  Press("ViewMainMenu/PlayButton");
  WaitUntil("the level", [&] { return Look().State == "ActivePlay"; });
  Wait(1s);
  EXPECT_FALSE(Look().HasButton("BottomNavigationMenu/_homeToggle"));
  Press("ViewGame/OnOptionsClick");
  WaitForScreen("PopupOptions");
  EXPECT_EQ(Look().State, "Pause");
  EXPECT_TRUE(Look().HasButton("PopupOptions/OnRestartPress"));
  EXPECT_FALSE(Look().HasButton("PopupOptions/OnLanguagesClick"));
}

// A screen opened then would stay over the level without pausing it.
TEST_F(HomeJourney, NothingAskedForAsALevelStartsOpensOverIt) {
  for (const char* button : {"ViewMainMenu/OnOptionsClick", "TopBar/OnAddClick", "TopBar/OnAddClick#2"}) {
    SCOPED_TRACE(button);
    WaitForButton(button);
    // Noted before Play is pressed, because the tap must land on the same spot even if the button
    // can no longer be found by then.
    const Vec2 place = FindButton(button)->Position;
    Press("ViewMainMenu/PlayButton");
    _game.Tap(place);
    WaitUntil("the level", [&] { return Look().State == "ActivePlay"; });
    Wait(1s);
    EXPECT_EQ(Look().State, "ActivePlay");
    EXPECT_THAT(Look().Screens, testing::ElementsAre("ViewGame"));
    _game.Quit();
    Launch();
  }
}

TEST_F(HomeJourney, ThePageCelebratesOnlyAfterRewards) {
  const auto jumps =
      UIManager::GetScreen<ViewMainMenu>().GetNode().GetComponentsInChildren<kit::HomeButtonJump>();
  // The round without rewards comes first, so that no jump or sound left from the other round can
  // disturb the check that nothing happens.
  for (const bool afterRewards : {false, true}) {
    ForgetEvents();
    GameActionsFlags::OnHomePageReady().Invoke(afterRewards);
    // The jump has to be caught while it plays, so it is looked at early; the sound is recorded
    // and can be counted after it is over.
    Wait(0.6s);
    EXPECT_EQ(std::ranges::any_of(jumps, &Animation::IsPlaying), afterRewards);
    Wait(2s);
    EXPECT_EQ(std::ranges::count(Events("sound"), "ui_small_success"), afterRewards ? 1 : 0);
  }
}

}  // namespace
}  // namespace Vaskel
