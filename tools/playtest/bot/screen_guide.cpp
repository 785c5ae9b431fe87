#include "playtest/bot/screen_guide.h"

#include <algorithm>
#include <array>

namespace pluck {
namespace {

struct Route {
  std::string_view Screen;
  // Empty for a screen on which the player only waits.
  std::string_view Button;
};

// A screen needs a line here only when the usual buttons are wrong for it. With several lines, the first
// whose button can be reached holds.
constexpr auto kRoutes = std::to_array<Route>({
    {"PopupConfirmEndGame", "OnKeepPlayingPress"},
    {"PopupConfirmLoseLife", "OnEndPress"},
    {"PopupDailyGift", "DailyGiftChest"},
    {"PopupDailyGift", "OnClaimPress"},
    {"PopupGetMoreLives", "_closeButton"},
    {"PopupGetMorePowerUps", "_closeButton"},
    {"PopupImpulseOffer", "_closeButton"},
    {"PopupLevelFailed", "OnRestartClick"},
    {"PopupOfferBuyPowerUp", "_closeButton"},
    {"PopupOfferBooster", "_playButton"},
    {"PopupOutOfSpace", "OnEndPress"},
    {"PopupOutOfSpaceTutorial", "_coinsBuyButton"},
    {"PopupOutOfTime", "OnEndPress"},
    {"ScreenFeatureDice", "ThrowButton"},
    {"ScreenFeatureDice", "_skipButton"},
    {"ScreenDailyPuzzles", "PlayButton"},
    {"PopupRoadDetails", "_closeButton"},
    {"PopupWinStreakUnlock", "_playButton"},
    {"ViewGame", ""},
    {"ViewLeagueHome", "OnCloseClick"},
    {"ViewLeagueHome", "OnSkipPress"},
    {"ViewMainMenu", "PlayButton"},
});

// On any other screen: the first button with one of these in its name.
constexpr auto kUsualButtons =
    std::to_array<std::string_view>({"Claim", "Collect", "Next", "Start", "Close", "_closeButton"});

template <class Test>
const SeenButton* FindOn(std::string_view screen, std::span<const SeenButton> buttons, Test isWanted) {
  const auto found = std::ranges::find_if(buttons, [&](const SeenButton& button) {
    const std::string_view path = button.Path;
    const std::size_t slash = path.find('/');
    return path.substr(0, slash) == screen && isWanted(path.substr(slash + 1));
  });
  return found == buttons.end() ? nullptr : &*found;
}

}  // namespace

const SeenButton* ChooseButton(std::string_view topScreen, std::span<const SeenButton> buttons) {
  // A sheet of the device's own covers everything: the player reads it and closes it.
  const auto isConfirm = [](std::string_view name) { return name == "Confirm"; };
  if (const SeenButton* sheet = FindOn("Sheet", buttons, isConfirm)) return sheet;
  // The overlay's blocker covers whichever screen is on top.
  const auto isBlocker = [](std::string_view name) { return name == "OnTapAnywhere"; };
  if (const SeenButton* blocker = FindOn("TooltipManager", buttons, isBlocker)) return blocker;

  // A tab that has no way on of its own is left by the menu below it.
  const auto isHomeTab = [](std::string_view name) { return name == "_homeToggle"; };
  const SeenButton* homeTab =
      topScreen == "ViewMainMenu" ? nullptr : FindOn("BottomNavigationMenu", buttons, isHomeTab);

  for (const Route& route : kRoutes) {
    if (route.Screen != topScreen) continue;
    const auto isNamed = [&](std::string_view name) { return name == route.Button; };
    if (const SeenButton* button = FindOn(topScreen, buttons, isNamed)) return button;
  }
  if (std::ranges::find(kRoutes, topScreen, &Route::Screen) != kRoutes.end()) return homeTab;

  for (const std::string_view word : kUsualButtons) {
    const auto hasWord = [&](std::string_view name) { return name.find(word) != std::string_view::npos; };
    if (const SeenButton* button = FindOn(topScreen, buttons, hasWord)) return button;
  }
  return homeTab;
}

}  // namespace pluck
