/*
 * Greys out the league tab and lays a button over it while the leagues are locked. OnBuild() adds
 * that button and its caption to the tab's node, and Refresh() switches between the two looks
 * whenever the menu begins. Checking the tab puts out its notification.
 */
#include "leagues/screens/leagues_bottom_menu_tab.h"

#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/animation/shaker.h"
#include "leagues/league_system.h"
#include "ui/bars/icon_toggle_tab.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr float kLockedAlpha = 0.6f;

}  // namespace

void LeaguesBottomMenuTab::OnBuild() {
  _tab = GetNode().GetComponent<IconToggleTab>();
  _tab->OnChecked.Subscribe(this, &LeaguesBottomMenuTab::OnLeagueToggleOn);

  auto& cover = GetNode().AddChild<Button>("_lockedVisuals", Fill());
  auto& shaker = GetNode().Add<Shaker>();
  // The shaker is on the tab's node, of which the cover is a child, so a tap shakes the whole tab.
  cover.OnClick.Subscribe(&shaker, [&shaker] { shaker.Shake(); });
  _lockedVisuals = &cover.GetNode();
  // LEVEL is empty only until Refresh() fills it in.
  _unlockAt =
      &kit::Term(cover, Band(Anchor::Bottom, 26, 44, 30),
                 kit::Style::Small.Sized(34).Colored(kit::Colors::Mist), "Home/UnlockLevel", {{"LEVEL", ""}});
}

void LeaguesBottomMenuTab::OnStart() {
  Get<StateMachine>().Menu.SubscribeBegin(this, &LeaguesBottomMenuTab::Refresh);
}

void LeaguesBottomMenuTab::Refresh() {
  const auto& leagues = Get<LeagueSystem>();
  const bool isLocked = !leagues.IsUnlocked();
  _lockedVisuals->SetActive(isLocked);
  _tab->IconLocked().GetNode().SetActive(isLocked);
  _tab->Icon().Saturation = isLocked ? 0 : 1;
  _tab->Icon().SetAlpha(isLocked ? kLockedAlpha : 1);
  _unlockAt->SetParameter("LEVEL", std::to_string(leagues.GetStartingLevelNumber()));
  _tab->IconNotification().GetNode().SetActive(false);
}

void LeaguesBottomMenuTab::OnLeagueToggleOn() {
  _tab->IconNotification().GetNode().SetActive(false);
}

}  // namespace Vaskel
