/*
 * Builds the interface under one node: a UICamera, its Screens, Bars and OnTop canvases, and the
 * managers that work with them. AddInterface makes the Screens canvas and its ScreenManager first,
 * then hands that node to AddViews and AddPopups, which hang the screens from it. The helpers also
 * put feature widgets into slots that a view or popup offers, so a slot's owner must be added
 * before its widget. The tutorial and the level flow look up the UICamera from the root, and so
 * need this to have run.
 */
#include "app/game_screens.h"

#include "economy/boosters/popup_offer_booster.h"
#include "economy/end_of_level/popup_eol_part1_stars.h"
#include "economy/end_of_level/popup_eol_part2_rewards.h"
#include "economy/end_of_level/screen_end_win.h"
#include "economy/lives/popup_get_more_lives.h"
#include "economy/power_ups/popups/popup_get_more_power_ups.h"
#include "economy/power_ups/popups/popup_offer_buy_power_up.h"
#include "economy/power_ups/power_ups_tablet.h"
#include "economy/reward_popups/popup_generic_rewards.h"
#include "economy/shop/offers/free_coins_ad_home_button.h"
#include "economy/shop/offers/impulse_offer_home_button.h"
#include "economy/shop/offers/popup_impulse_offer.h"
#include "economy/shop/popup_free_coins.h"
#include "economy/shop/screen/view_shop.h"
#include "economy/win_streak/popup_win_streak_unlock.h"
#include "features/chapters/chapter_reward_home_button.h"
#include "features/daily_gift/home_button_daily_gift.h"
#include "features/daily_gift/popup_daily_gift.h"
#include "features/daily_puzzles/screens/home_button_daily_puzzle.h"
#include "features/daily_puzzles/screens/popup_daily_puzzles_reward_open.h"
#include "features/daily_puzzles/screens/screen_daily_puzzles.h"
#include "features/dice/home_button_dice.h"
#include "features/dice/popup_feature_dice_reward_open.h"
#include "features/dice/screen_feature_dice.h"
#include "features/road/screens/popup_road_details.h"
#include "features/road/screens/popup_road_reward_open.h"
#include "features/road/screens/popup_road_unlock.h"
#include "features/road/widgets/home_button_road.h"
#include "features/road/widgets/road_event_widget.h"
#include "leagues/screens/home_button_leagues.h"
#include "leagues/screens/leagues_bottom_menu_tab.h"
#include "leagues/screens/popup_eol_part2_league.h"
#include "leagues/screens/popup_league_ended.h"
#include "leagues/screens/popup_league_intro.h"
#include "leagues/screens/view_league_home.h"
#include "onboarding/tray_demo/demo_manager.h"
#include "ui/bars/bottom_navigation_menu.h"
#include "ui/bars/icon_toggle_tab.h"
#include "ui/bars/top_bar.h"
#include "ui/game/view_game.h"
#include "ui/home/view_main_menu.h"
#include "ui/kit/home_button.h"
#include "ui/layers.h"
#include "ui/level_start/popup_explain_tray.h"
#include "ui/level_start/popup_new_obstacle.h"
#include "ui/level_start/popup_new_power_up.h"
#include "ui/localization/popup_languages.h"
#include "ui/losing/giving_up/popup_confirm_end_game.h"
#include "ui/losing/giving_up/popup_confirm_lose_life.h"
#include "ui/losing/giving_up/popup_level_failed.h"
#include "ui/losing/offers/popup_out_of_space.h"
#include "ui/losing/offers/popup_out_of_space_tutorial.h"
#include "ui/losing/offers/popup_out_of_time.h"
#include "ui/options/popup_options.h"
#include "ui/options/popup_rate_app.h"
#include "ui/screens/add_screen.h"
#include "ui/screens/popup_confirmation.h"
#include "ui/screens/ui_camera.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/screen_manager.h"

namespace pluck {
namespace {

using namespace Vaskel;

// The features put their widgets into its slots here.
void AddHome(Node& screens) {
  // The columns and slots are used as soon as AddView returns, so the view must have set them by
  // then.
  auto& home = AddView<ViewMainMenu>(screens, {.Role = ScreenRole::Root});
  // Six buttons share this one placement with its zero offset, so setting them apart is left to
  // the columns.
  const Placement button = Centered({0, 0}, kit::kHomeButtonSize);
  home.LeftColumn->AddChild<HomeButtonDice>("Dice", button);
  home.LeftColumn->AddChild<HomeButtonDailyGift>("DailyGift", button);
  // This slot is switched on here, while the road and chapter slots below stay as the view made
  // them. The component goes on the slot's own node, not on a child as in the columns.
  home.DailySlot->SetActive(true).Add<HomeButtonDailyPuzzle>(home);
  home.LeftColumn->AddChild<FreeCoinsAdHomeButton>("FreeCoins", button);
  home.RightColumn->AddChild<HomeButtonLeagues>("Leagues", button);
  home.RightColumn->AddChild<ImpulseOfferHomeButton>("ImpulseOffer", button);
  home.RightColumn->AddChild<HomeButtonRoad>("Road", button);
  home.RoadSlot->Add<RoadEventWidget>();
  home.ChapterSlot->Add<ChapterRewardHomeButton>();
}

// Home and game are the root screens, and the shop and the league home are tabs; the other two
// take AddView's default role.
void AddViews(Node& screens) {
  AddHome(screens);
  auto& game = AddView<ViewGame>(screens, {.Role = ScreenRole::Root});
  game.PowerUpsSlot().Add<PowerUpsTablet>();
  AddView<ScreenDailyPuzzles>(screens);
  AddView<ViewShop>(screens, {.Role = ScreenRole::Tab});
  AddView<ScreenEndWin>(screens);
  AddView<ViewLeagueHome>(screens, {.Role = ScreenRole::Tab});
}

void AddLosingPopups(Node& screens) {
  AddPopup<PopupOutOfSpace>(screens);
  AddPopup<PopupOutOfSpaceTutorial>(screens);
  AddPopup<PopupOutOfTime>(screens);
  // The one popup of this group that doesn't take AddPopup's defaults.
  AddPopup<PopupConfirmLoseLife>(screens, {.HideCurrent = true});
  AddPopup<PopupLevelFailed>(screens);
  AddPopup<PopupConfirmEndGame>(screens);
}

void AddGiftPopups(Node& screens) {
  AddPopup<PopupDailyGift>(screens);
  AddPopup<PopupFreeCoins>(screens);
  // A view among the popups, so it goes in through AddView, next to the popup for its reward.
  AddView<ScreenFeatureDice>(screens);
  AddPopup<PopupFeatureDiceRewardOpen>(screens);
}

// Popups go in by type, without a name, and each type appears once across this function and its
// two helpers. One that must differ from the defaults passes its options here, as two do with
// HideCurrent.
void AddPopups(Node& screens) {
  AddGiftPopups(screens);
  AddLosingPopups(screens);
  AddPopup<PopupConfirmation>(screens);
  AddPopup<PopupDailyPuzzlesRewardOpen>(screens);
  AddPopup<PopupGetMoreLives>(screens);
  AddPopup<PopupEOLPart1Stars>(screens);
  AddPopup<PopupEOLPart2League>(screens);
  AddPopup<PopupEOLPart2Rewards>(screens);
  // The demo fills the popup's DemoSlot, which must be set by the time AddPopup returns.
  AddPopup<PopupExplainTray>(screens).DemoSlot->AddChild<VaskelExplainTrayDemo::DemoManager>("Demo", Fill());
  AddPopup<PopupGenericRewards>(screens);
  AddPopup<PopupGetMorePowerUps>(screens);
  AddPopup<PopupImpulseOffer>(screens);
  AddPopup<PopupLanguages>(screens, {.HideCurrent = true});
  AddPopup<PopupLeagueEnded>(screens);
  AddPopup<PopupLeagueIntro>(screens);
  AddPopup<PopupNewObstacle>(screens);
  AddPopup<PopupNewPowerUp>(screens);
  AddPopup<PopupOfferBuyPowerUp>(screens);
  AddPopup<PopupOfferBooster>(screens);
  AddPopup<PopupOfferWinStreak>(screens);
  AddPopup<PopupOptions>(screens);
  AddPopup<PopupRateApp>(screens);
  AddPopup<PopupRoadDetails>(screens);
  AddPopup<PopupRoadRewardOpen>(screens);
  AddPopup<PopupRoadUnlock>(screens);
  AddPopup<PopupWinStreakUnlock>(screens, {.HideCurrent = true});
}

}  // namespace

void AddInterface(Node& root) {
  Node& interface = root.AddChild("Interface");
  auto& camera = interface.AddChild<UICamera>("UICamera");

  Node& screens = camera.AddCanvas("Screens", Layers::kScreens);
  // The manager sits on the same node that it takes as its container, and has it before the first
  // screen is added.
  screens.Add<ScreenManager>().screensContainer = &screens;
  AddViews(screens);
  AddPopups(screens);
  // Shares the canvas of the views and popups and follows them as its last child, while the top
  // bar gets a canvas of its own.
  const auto& menu = screens.AddChild<BottomNavigationMenu>("BottomNavigationMenu", Fill());
  menu.LeagueTab().GetNode().Add<LeaguesBottomMenuTab>();

  camera.AddCanvas("Bars", Layers::kBars).AddChild<TopBar>("TopBar", Fill());
  // Goes on the camera's parent, and last, so that it comes alive after the screens and bars.
  interface.Add<UIManager>(camera.AddCanvas("OnTop", Layers::kOnTop));
}

}  // namespace pluck
