/*
 * Slides the tab bar in and out as the game's states change, opens the view of a checked tab and
 * keeps the bar at its place among its sibling screens. Taps and views opened by other means both
 * go through Choose, which remembers the last tab, so a tab that is already current doesn't open
 * its view again.
 */
#include "ui/bars/bottom_navigation_menu.h"

#include <utility>

#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/shop/screen/view_shop.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "leagues/screens/view_league_home.h"
#include "ui/bars/icon_toggle_tab.h"
#include "ui/home/view_main_menu.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr float kHiddenY = -350;
constexpr Seconds kHideTime = 0.3s, kShowTime = 0.4s;

// An inactive node, one without a BaseMenuScreen and an overlay don't count, so none of them draws
// the bar in front of itself.
bool IsViewInSight(const Node& node) {
  const auto* screen = node.IsActiveSelf() ? node.GetComponent<BaseMenuScreen>() : nullptr;
  return screen && screen->Role != ScreenRole::Overlay;
}

}  // namespace

void BottomNavigationMenu::OnCreate() {
  GameServiceLocator::Register(*this);
}

void BottomNavigationMenu::OnStart() {
  auto& states = Get<StateMachine>();
  states.Menu.SubscribePrepare(this, &BottomNavigationMenu::ShowAnimated);
  states.StartingReset.SubscribePrepare(this, &BottomNavigationMenu::HideAnimated);
}

void BottomNavigationMenu::ShowAnimated() {
  _holder->GetComponent<CanvasGroup>()->Interactable = true;
  // Both slides move the same holder, so the one under way is ended before the other begins.
  _slide.Kill();
  _slide = TweenLocalMoveY(*_holder, 0, kShowTime).SetEase(Ease::OutBack).OnComplete([this] {
    _holder->SetActive(true);
  });
}

// A tab that answered on its way out would open its view over a running level.
void BottomNavigationMenu::HideAnimated() {
  _holder->GetComponent<CanvasGroup>()->Interactable = false;
  _slide.Kill();
  _slide = TweenLocalMoveY(*_holder, kHiddenY, kHideTime).OnComplete([this] { _holder->SetActive(false); });
}

void BottomNavigationMenu::OnShopToggleOn() {
  if (Choose(Tab::Shop)) UIManager::ShowScreen<ViewShop>();
}

void BottomNavigationMenu::OnHomeToggleOn() {
  if (Choose(Tab::Home)) UIManager::ShowScreen<ViewMainMenu>();
}

void BottomNavigationMenu::OnLeagueToggleOn() {
  if (Choose(Tab::League)) ViewLeagueHome::Open(true);
}

bool BottomNavigationMenu::Choose(Tab tab) {
  // The exchange stores the new tab and yields the old one: after Home, Shop gives true, and Shop
  // once more gives false.
  return std::exchange(_cachedLastToggleOn, tab) != tab;
}

void BottomNavigationMenu::Follow(Tab tab, IconToggleTab& toggle) {
  // Choose comes first, so the tab is recorded even when its toggle is already on. If setting the
  // toggle then raises OnChecked, the handler finds the tab current and opens nothing.
  if (Choose(tab) && !toggle.IsOn()) toggle.AnimateSet(true);
}

// The stack reorders the screens as they come and go, so the menu looks for its place before each drawing.
void BottomNavigationMenu::OnLayout() {
  Node& self = GetNode();
  std::size_t place = 0, others = 0;
  for (const Node& sibling : self.Parent()->Children()) {
    if (&sibling == &self) continue;
    ++others;
    // The menu itself isn't counted, so place is the index just after the last view in sight. With
    // a view, an overlay and then the menu, place is 1 and the menu moves between the two. With no
    // view in sight it is 0.
    if (IsViewInSight(sibling)) place = others;
  }
  if (self.SiblingIndex() != place) self.SetSiblingIndex(place);
}

}  // namespace Vaskel
