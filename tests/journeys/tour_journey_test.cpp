// Visits every screen and reads it in every language. For screenshots, see "The tour" in docs/screens.md.
#include <fmt/format.h>

#include <cstdlib>
#include <sstream>

#include "app/scenes_handler.h"
#include "board/timer/time_system.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "economy/boosters/popup_offer_booster.h"
#include "economy/end_of_level/screen_end_win.h"
#include "economy/shop/popup_free_coins.h"
#include "engine/localization/localization.h"
#include "features/road/screens/popup_road_reward_open.h"
#include "leagues/screens/popup_league_intro.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "support/engine_test.h"
#include "support/journey_test.h"
#include "support/league_records.h"
#include "support/level_test.h"
#include "ui/level_start/popup_explain_tray.h"
#include "ui/options/popup_rate_app.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

// Every feature is open by then.
constexpr int kLateLevel = 42;

// Falls back when the variable isn't set. One that is set but empty comes back as an empty string,
// not as `otherwise`.
std::string Setting(const char* variable, const char* otherwise) {
  const char* value = std::getenv(variable);
  return value ? value : otherwise;
}

// A free function, because its result goes to the base constructor, which runs before the
// fixture's own members exist.
PlaytestOptions TourOptions() {
  PlaytestOptions options;
  char times = 0;
  // "540x960" puts 540 in the width, the "x" in `times` and 960 in the height. A bad part stops
  // the reading: "540" alone leaves the height at its default.
  std::istringstream(Setting("PLUCK_TOUR_SIZE", "540x960")) >> options.Size.x >> times >> options.Size.y;
  return options;
}

class TourJourney : public JourneyTest {
 protected:
  // A player of some weeks, on a Saturday, when the sale is on.
  TourJourney() : JourneyTest(TourOptions()) {
    // The keys for the day and the month below belong to this date. Moving it to another month
    // means renaming DAILY_MONTH_2027_3 too.
    const DateTime now = Calendar::MakeDate(2027, 3, 13) + 10h;
    _game.Platform().Clock.Set(now);
    // `_language` is declared at the end of the class, but it is ready here: members are
    // initialized before the constructor's body runs.
    Set("LANGUAGE", _language);
    // The saved index counts from zero, so level 42 is stored as 41.
    Set("LEVEL_INDEX", kLateLevel - 1);
    Set("APP_FIST_DAY", 1);
    // Today's number marks the gift as taken, so it doesn't come up by itself.
    // TheHomeViewAndItsEvents sets another day to get it.
    Set("DAILY_KEY", Calendar::DayOfYear(now));
    Set("RATE_LAST_DAY", Calendar::DayOfYear(now));
    Set("COINS", 1240);
    Set("LIVES", 4);
    Set("WIN_STREAK", 2);
    Set("FREE_CONTINUE", 0);
    Set("DAILY_MONTH_2027_3", "0220222022");
    Set("GAME_EFFECT_magnet", 3);
    Set("GAME_EFFECT_undo", 2);
    Set("GAME_EFFECT_freeze", 1);
    Set("GAME_EFFECT_lightning", 2);
  }

  // Each visit draws a screenshot, if those are wanted, and then reads the screen in one language after
  // another. A text that is put together once, as its screen opens, is read only in the tour's own language.
  void Inspect(const std::string& name) {
    // Drawn before the loop switches languages, so the picture is in the tour's own language. The
    // name becomes the file's name and has to differ from visit to visit, or a later picture would
    // replace an earlier one.
    if (!_folder.empty()) _game.Shot(fmt::format("{}/{}.png", _folder, name));
    for (const Language& language : ShippedAssets().Texts.Languages()) {
      Localization::Current().SetLanguage(language.Name);
      // The new language gets a frame to reach the screen before its texts are measured.
      _game.RunFrames(1);
      // An EXPECT, so that one clipped text doesn't keep the other languages from being read.
      EXPECT_THAT(Look().ClippedTexts(), testing::IsEmpty()) << name << " in " << language.Name;
    }
    // The screens that open next, and their screenshots, are to be in the tour's language again.
    Localization::Current().SetLanguage(_language);
  }

  // Goes on as the bot would until that screen is on top, and lets its opening play.
  void Visit(const std::string& screen, const std::string& variant = {}, Seconds opening = 1s) {
    GoOnUntil(screen, [&] { return SettledScreen() == screen; });
    Wait(opening);
    Inspect(variant.empty() ? screen : screen + "_" + variant);
  }

  // Up to 40 rounds, each waiting at most 0.7 seconds for the condition and then tapping one
  // button. If the rounds run out, the wait after the loop gives the last tap another second.
  void GoOnUntil(std::string_view what, const std::function<bool()>& isThere) {
    for (int step = 0; step < 40 && !_game.WaitUntil(isThere, 0.7s); ++step) {
      const std::string top = SettledScreen();
      const std::vector<SeenButton> buttons = ReachableButtons();
      // At home nothing is tapped, as that would lead away from the menu while its popups are
      // still awaited. Where there is no button to choose, the round just waits.
      const SeenButton* button = top == "ViewMainMenu" ? nullptr : ChooseButton(top, buttons);
      if (button) _game.Tap(button->Position);
    }
    WaitUntil(what, isThere, 1s);
  }

  // The menu on top is not enough, since it can be seen between two popups of a row. The flag has
  // to be down as well. Popups that come up meanwhile are tapped away by GoOnUntil.
  void SettleAtHome() {
    Wait(0.5s);
    GoOnUntil("home", [] {
      return SettledScreen() == "ViewMainMenu" && !Get<LevelManager>().DisplayingPopupsInMenuInProgress;
    });
  }

  // The tests Set saved values before this call and change the loaded configuration after it.
  void LaunchToHome() {
    Launch();
    SettleAtHome();
  }

  // ViewGame can be on top before the player may act, so Visit alone could come too early. Waiting
  // for CanAct first also gets past the popups that precede a level.
  void VisitLevel(const std::string& variant) {
    GoOnUntil("play", StagePlayer::CanAct);
    Visit("ViewGame", variant, 3s);
  }

  // With cubes that make no match.
  void FillTray(int spacesLeft) {
    // Looks again after each tap, because a tap changes both the tray and the cubes in reach. With
    // seven slots and `spacesLeft` 3, it would stop at four cubes.
    for (Sight sight = Look(); std::ssize(sight.Tray) < sight.TraySlots - spacesLeft; sight = Look()) {
      // A third cube of a kind would complete a match and empty slots again. So a kind with two in
      // the tray is passed over, as are cubes out of reach or under an obstacle.
      const auto cube = std::ranges::find_if(sight.Cubes, [&](const SeenCube& seen) {
        return seen.At && seen.Obstacle.empty() && std::ranges::count(sight.Tray, seen.Kind) < 2;
      });
      // Without this the loop would have nothing to tap and could not end.
      if (cube == sight.Cubes.end()) throw PlaytestError("Every cube in reach would make a match.");
      _game.Tap(*cube->At);
      Wait(0.2s);
    }
  }

  // Needs a running level and enough coins for one continue. The order matters: the full tray is
  // bought off with coins, and then the balance is emptied for the popup about time.
  void VisitLosingPopups(const std::string& theme) {
    Press("ViewGame/OnOptionsClick");
    Visit("PopupOptions", theme);
    Press("PopupOptions/OnRestartPress");
    Visit("PopupConfirmEndGame", theme);
    Press("PopupConfirmEndGame/OnKeepPlayingPress");
    WaitUntil("play", StagePlayer::CanAct);
    FillTray(0);
    Visit("PopupOutOfSpace", theme);
    Press("PopupOutOfSpace/_coinsBuyButton");
    WaitUntil("play", StagePlayer::CanAct);
    // Without coins, the ad is offered as well.
    Get<PlayerData>().CoinsData.Increment(-Look().Coins);
    // Leaves a fifth of a second on the clock, so the time runs out almost at once. No presses are
    // written between the next three popups: Visit taps its way from one to the next.
    Get<TimeSystem>().SetupForLevelStarting(0.2s);
    Visit("PopupOutOfTime", theme);
    Visit("PopupConfirmLoseLife", theme);
    Visit("PopupLevelFailed", theme);
  }

  // A reference into the loaded configuration: what a test writes here changes the level that is
  // played afterwards. So it is called after the launch and before the play button.
  static LevelData& LateLevel() { return Get<GameConfiguration>().LevelsDB->GetLevel(kLateLevel - 1).Level; }

  // German has the longest words.
  const std::string _language = Setting("PLUCK_TOUR_LANGUAGE", "German");
  // Empty unless PLUCK_TOUR names a folder, and then Inspect draws no pictures and just reads the
  // texts.
  const std::string _folder = Setting("PLUCK_TOUR", "");
};

// The logo and the loading bar, before the game scene takes over.
TEST_F(TourJourney, TheStartScene) {
  _game.Boot();
  Wait(0.9s);
  // If loading were already over after 0.9 seconds, Inspect would read another scene under this
  // name.
  ASSERT_TRUE(pluck::ScenesHandler::IsLoaded(pluck::ScenesHandler::Scenes::StartScene));
  Inspect("StartScene");
}

TEST_F(TourJourney, TheHomeViewAndItsEvents) {
  // Replaces the constructor's value, so today's gift is still to be taken and its popup joins the
  // row after the launch.
  Set("DAILY_KEY", 1);
  Launch();
  Visit("PopupRoadUnlock");
  Press("PopupRoadUnlock/OnStartClick");
  Visit("PopupDailyGift");
  Press("PopupDailyGift/_closeButton");
  Visit("PopupImpulseOffer");
  Press("PopupImpulseOffer/_closeButton");
  SettleAtHome();
  Get<PlayerData>().RoadTotalData.Increment(11);
  Visit("ViewMainMenu", {}, 6s);

  Press("ViewMainMenu/OnRoadClick");
  Visit("PopupRoadDetails");
  Press("PopupRoadDetails/_closeButton");
  // The gift's popup was closed above without opening a chest, so the gift can still be opened
  // from here.
  Press("ViewMainMenu/HomeButtonDailyGift");
  Press("PopupDailyGift/DailyGiftChest#2");
  Visit("PopupDailyGift", "open", 2s);
  SettleAtHome();
  Press("ViewMainMenu/HomeButtonDice");
  Visit("ScreenFeatureDice");
  // Visit itself taps on from the dice screen until the reward is there.
  Visit("PopupFeatureDiceRewardOpen", {}, 2s);
}

TEST_F(TourJourney, TheSettingsAndTheShop) {
  LaunchToHome();
  Press("ViewMainMenu/OnOptionsClick");
  Visit("PopupOptions");
  Press("PopupOptions/OnLanguagesClick");
  Visit("PopupLanguages");
  Press("PopupLanguages/_closeButton");
  Press("PopupOptions/_closeButton");
  SettleAtHome();
  Press("TopBar/OnAddClick#2");
  Visit("PopupGetMoreLives");
  Press("PopupGetMoreLives/_closeButton");

  Press("BottomNavigationMenu/_shopToggle");
  Visit("ViewShop");
  Press("ViewShop/bundle_starter");
  Visit("PopupConfirmation");
  Press("PopupConfirmation/TriggerHide");
  for (const char* part : {"middle", "end"}) {
    Wait(1s);
    // Covers 600 units along x = 270, half of the default width. The first drag shows the middle
    // of the shop, the second its end.
    _game.Drag({270, 780}, {270, 180}, 0.4s);
    Visit("ViewShop", part);
  }
}

TEST_F(TourJourney, ScreensThatNoButtonOpens) {
  LaunchToHome();
  // The screen's type can't be deduced from the arguments, which is why the calls below spell out
  // `operator()<...>`. The name has to be the one that SettledScreen reports.
  const auto show = [&]<class Screen>(const char* name, Seconds opening = 1s) {
    UIManager::ShowScreen<Screen>([](Screen& screen) {
      // Decided for each type at compile time: a screen without a Setup that takes no arguments is
      // shown as it is.
      if constexpr (requires { screen.Setup(); }) screen.Setup();
    });
    Visit(name, {}, opening);
    UIManager::GetScreen<Screen>().TriggerHide();
    Wait(0.5s);
  };
  show.operator()<PopupRateApp>("PopupRateApp");
  show.operator()<PopupExplainTray>("PopupExplainTray", 3s);
  show.operator()<PopupLeagueIntro>("PopupLeagueIntro", 3s);
  show.operator()<PopupFreeCoins>("PopupFreeCoins");
  show.operator()<PopupRoadRewardOpen>("PopupRoadRewardOpen", 2s);
  show.operator()<PopupOfferWinStreak>("PopupOfferWinStreak");
}

TEST_F(TourJourney, TheLeague) {
  // Scores, not places: they go into the league's record, and each is named for the place it
  // should bring.
  constexpr int kFourteenth = 35, kSecond = 59;
  LaunchToHome();
  // From ten in the morning to about ten at night. It is still the same day, so the daily gift
  // stays taken.
  _game.Platform().Clock.Advance(12h);
  Get<GameConfiguration>().Items.at("stars")->Increment(11);
  Wait(2s);
  SettleAtHome();
  Press("ViewMainMenu/OnLeagueClick");
  Visit("ViewLeagueHome", {}, 2s);

  // The record is written between two runs, so that the next launch finds it. Its time lies a
  // minute back, so the league is over when the game starts.
  const auto launchAfterLeague = [&](int score) {
    _game.Quit();
    Set(kLeagueRecordKey, RecordOf(StillLeague(1, score, _game.Platform().Clock.Now() - 1min)));
    Launch();
  };
  launchAfterLeague(kFourteenth);
  Visit("PopupLeagueEnded", {}, 2s);
  Visit("PopupGenericRewards", "league", 3s);
  launchAfterLeague(kSecond);
  Visit("ViewLeagueHome", "ended", 2s);
  Press("TooltipManager/OnTapAnywhere");
  Visit("ViewLeagueHome", "promoted", 2s);
}

TEST_F(TourJourney, ALevelIsLost) {
  LaunchToHome();
  // Set outright, so that the normal look doesn't depend on how level 42 is configured.
  LateLevel().HardLevel = false;
  Press("ViewMainMenu/PlayButton");
  Visit("PopupOfferBooster");
  Press("PopupOfferBooster/OnWinStreakInfoPress");
  Visit("PopupWinStreakUnlock");
  GoOnUntil("play", StagePlayer::CanAct);
  Wait(3s);
  FillTray(3);
  VisitLevel("normal");
  // The constructor hands out four power-ups but no shuffle, so this press leads to the offer of
  // more.
  Press("ViewGame/shuffle");
  Visit("PopupGetMorePowerUps");
  Press("PopupGetMorePowerUps/_closeButton");
  VisitLosingPopups("normal");
}

TEST_F(TourJourney, AHardLevelWithEveryObstacle) {
  LaunchToHome();
  LateLevel().HardLevel = true;
  LevelStageConfiguration& stage = LateLevel().Stages.front();
  stage.ChainX1 = stage.ChainX2 = stage.Ice = stage.StickyPairs = 2;
  auto& config = Get<GameConfiguration>();
  // The menu is already open when HardLevel changes, so its theme is switched by hand.
  config.DifficultyCurrentLevelTheme.Set(config.HardLevelTheme);
  Visit("ViewMainMenu", "hard");
  Press("ViewMainMenu/PlayButton");
  Visit("PopupOfferBooster", "hard");
  Visit("PopupOfferBuyPowerUp");
  for (const char* obstacle : {"chain", "ice", "glue"}) {
    Visit("PopupNewObstacle", obstacle, 2s);
    Press("PopupNewObstacle/ClaimButton");
    // The next popup has the same name. Without the pause, Visit could take the closing one for
    // it.
    Wait(0.5s);
  }
  VisitLevel("hard");
  VisitLosingPopups("hard");
}

TEST_F(TourJourney, TheDailyPuzzles) {
  LaunchToHome();
  Press("ViewMainMenu/DailyButton");
  Visit("ScreenDailyPuzzles");
  Press("ScreenDailyPuzzles/OnTap");
  Visit("PopupDailyPuzzlesRewardOpen", {}, 2s);
  VisitLevel("daily");
  VisitLosingPopups("daily");
}

TEST_F(TourJourney, ALateLevelIsWon) {
  LaunchToHome();
  ShrinkLevels(Get<GameConfiguration>(), 1);
  PlayLevels(_game, 1);
  Visit("PopupEOLPart2League", {}, 3s);
  // The win above ends in popups, so this other ending is put on by hand.
  UIManager::ShowScreen<ScreenEndWin>();
  Visit("ScreenEndWin", {}, 2s);
}

TEST_F(TourJourney, AnEarlyLevelIsSavedAndWon) {
  Set("LEVEL_INDEX", 5);
  Set("FREE_CONTINUE", 2);
  Launch();
  Visit("PopupNewPowerUp", {}, 2s);
  SettleAtHome();
  Visit("ViewMainMenu", "early");
  Press("ViewMainMenu/PlayButton");
  VisitLevel("early");
  FillTray(0);
  Visit("PopupOutOfSpaceTutorial");
  // The first run needed a level with enough cubes to fill the tray. The levels are shrunk in the
  // second run, where one has to be won quickly.
  _game.Quit();

  LaunchToHome();
  ShrinkLevels(Get<GameConfiguration>(), 1);
  PlayLevels(_game, 1);
  Visit("PopupEOLPart1Stars");
  Visit("PopupEOLPart2Rewards", {}, 2s);
}

}  // namespace
}  // namespace Vaskel
