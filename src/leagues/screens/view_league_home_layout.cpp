/*
 * Builds the league view's nodes in one pass and keeps pointers to the parts that the view's other
 * methods use later. The board fills the view except for a strip at the foot, the chest row lies
 * under the board's header, and the tap label and the promotion effects start hidden.
 */
#include "economy/reward_displays/chest_details_tooltip.h"
#include "leagues/board/league_displayer.h"
#include "leagues/board/league_rank_up_rewards_displayer.h"
#include "leagues/board/league_upgrade_fx_animator.h"
#include "leagues/screens/view_league_home.h"
#include "ui/bars/bottom_navigation_menu.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr float kCupsHeight = 170, kCupsGap = 12;
// Clear of the raised tab's cup.
constexpr float kFoot = BottomNavigationMenu::kHeight + 16;

}  // namespace

void ViewLeagueHome::OnBuild() {
  _pauseTutorial = true;
  Node& view = GetNode();
  kit::Backdrop(view);
  // The last argument is 170 + 12 = 182, the height of the chest row and its gap, which the board
  // is told of because the row is a separate node.
  _leagueDisplayer =
      &view.AddChild<LeagueDisplayer>("League", Fill({.Bottom = kFoot}), kCupsHeight + kCupsGap);

  auto& close = kit::CloseButton(view, "OnCloseClick", At(Anchor::Top, {434, -94}, {112, 112}));
  close.OnClick.Subscribe(this, &ViewLeagueHome::OnCloseClick);
  SetBackButton(close);

  // The row is centred half its height, 85, below the header, so its top edge meets the header's
  // lower edge.
  Node& cups = kit::Group(view, "Cups",
                          At(Anchor::Top, {0, -LeagueDisplayer::kHeaderHeight - kCupsHeight / 2},
                             {LeagueDisplayer::kBoardWidth, kCupsHeight}));
  _leagueRankUpRewardsDisplayer =
      &cups.Add<LeagueRankUpRewardsDisplayer>(view.AddChild<ChestDetailsTooltip>("ChestDetails", Fill()));

  // Centred in the strip of height kFoot that the board leaves free.
  _tapAnywhereLabel = &kit::Term(view, At(Anchor::Bottom, {0, kFoot / 2}, {900, 100}), kit::Style::Button,
                                 "Leagues/tap_anywhere")
                           .GetNode()
                           .SetActive(false);
  kit::Pulse(*_tapAnywhereLabel);
  _upgradeFXAnimator = &view.AddChild<LeagueUpgradeFXAnimator>("Promotion", Fill());
  _upgradeFXAnimator->Hide();
}

}  // namespace Vaskel
