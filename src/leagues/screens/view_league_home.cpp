/*
 * Runs the league view: the board, the tier rewards and the promotion flow. Open() leads to
 * Display(), which asks LeagueSystem::CheckUpdatesPopups() what is due, and that calls back into
 * ShowUpgradeLeagueFlow() for a promotion. The flow's task is kept in _promotion, and other
 * methods test whether it runs before they redraw, restart or close anything. Closing the view
 * cancels it.
 */
#include "leagues/screens/view_league_home.h"

#include <utility>

#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "leagues/board/league_displayer.h"
#include "leagues/board/league_rank_up_rewards_displayer.h"
#include "leagues/board/league_upgrade_fx_animator.h"
#include "leagues/ladder/league_controller.h"
#include "leagues/league_system.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "ui/bars/bottom_navigation_menu.h"
#include "ui/home/view_main_menu.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kSampleDelay = 2000ms;
constexpr int kSampleStars = 50;

}  // namespace

void ViewLeagueHome::Open(bool ofUserNavigate) {
  UIManager::ShowScreen<ViewLeagueHome>(
      [ofUserNavigate](ViewLeagueHome& view) { view.Display(ofUserNavigate); });
}

void ViewLeagueHome::OnShowScreen() {
  BaseMenuScreen::OnShowScreen();
  _leagueRankUpRewardsDisplayer->OnShow();
}

Task<> ViewLeagueHome::Display(bool ofUserNavigate) {
  // Opened a second time.
  if (_promotion.IsRunning()) co_return;
  auto& leagues = Get<LeagueSystem>();
  // Read before the check below, which may claim the result and so end this answer.
  const bool isPromoted = leagues.UpgradeFromPreviousLeague().has_value();
  _upgradeFXAnimator->Hide();
  _tapAnywhereLabel->SetActive(isPromoted);
  _leagueDisplayer->OnShow(isPromoted);
  co_await leagues.CheckUpdatesPopups(true, ofUserNavigate, true);
  // The view may have been closed during the wait, and must not subscribe then.
  if (!IsOpen()) co_return;

  // Display() can run again while the view is open, and this keeps a single subscription.
  LeagueController::OnLeagueStarted().Unsubscribe(this, &ViewLeagueHome::OnLeagueStarted);
  LeagueController::OnLeagueStarted().Subscribe(this, &ViewLeagueHome::OnLeagueStarted);
  _leagueRankUpRewardsDisplayer->RefreshVisuals();
  GameActionsFlags::LeagueTabVisited().Invoke();
}

void ViewLeagueHome::OnLeagueStarted() {
  if (!IsOpen() || _promotion.IsRunning()) return;
  auto& leagues = Get<LeagueSystem>();
  _leagueDisplayer->Rebuild(leagues.UpgradeFromPreviousLeague().has_value());
  // Not awaited. The last argument is false, so a promotion here starts without asking for a tap.
  leagues.CheckUpdatesPopups(true, true, false);
}

Task<> ViewLeagueHome::ShowUpgradeLeagueFlow(bool atScreenShow, bool fromLeagues) {
  if (_promotion.IsRunning()) co_return;
  auto& leagues = Get<LeagueSystem>();
  if (leagues.UpgradeFromPreviousLeague()) {
    // Stored before the wait, so that OnClosed() can cancel it and a second call finds it running.
    _promotion = Promote(atScreenShow);
    co_await _promotion;
  } else if (leagues.PromotionChestLeft()) {
    _promotion = OfferChest();
    co_await _promotion;
  }
  Get<BottomNavigationMenu>().ShowAnimated();
  _tapAnywhereLabel->SetActive(false);
  if (fromLeagues) {
    _leagueDisplayer->Rebuild(false);
    _leagueRankUpRewardsDisplayer->RefreshVisuals();
  } else {
    UIManager::ShowScreen<ViewMainMenu>();
  }
}

// It may be cut short anywhere: the coins are owed from its first frame, and a chest that it didn't reach is
// offered on the next visit.
Task<> ViewLeagueHome::Promote(bool atScreenShow) {
  auto& leagues = Get<LeagueSystem>();
  Get<BottomNavigationMenu>().HideAnimated();
  // Comes before the first wait. From here on UpgradeFromPreviousLeague() is empty and
  // PromotionChestLeft() takes over.
  leagues.MarkPreviousLeagueResultAsClaimed();
  if (atScreenShow) {
    AskForTap();
    co_await WaitWhile([this] { return _awaitsTap; });
  }
  co_await _upgradeFXAnimator->ShowUpgradeFx();
  _upgradeFXAnimator->Hide();
  co_await leagues.PresentResultCoins();
  co_await OfferChest();
}

// The new tier's.
Task<> ViewLeagueHome::OfferChest() {
  // Nothing is shown if the chest is already paid or not reached.
  co_await Get<LeagueSystem>().TryCollectRankUpgrade(
      Get<LeagueController>().CurrentLeagueProgressData().LeagueIndex);
}

void ViewLeagueHome::AskForTap() {
  _awaitsTap = true;
  _tapAnywhereLabel->SetActive(true);
  Get<TooltipManager>().ShowHint(
      {.Highlight = HighlightType::FullBlocker, .ButtonDismiss = [this] { OnTapAnywhere(); }});
}

void ViewLeagueHome::OnTapAnywhere() {
  // The flag also makes a repeated call do nothing, since the hint, the back key and OnClosed()
  // all end here.
  if (!std::exchange(_awaitsTap, false)) return;
  Get<TooltipManager>().Hide();
  _tapAnywhereLabel->SetActive(false);
}

// The back key comes here too. During a promotion it moves that on.
void ViewLeagueHome::OnCloseClick() {
  if (_promotion.IsRunning()) {
    OnTapAnywhere();
    // Both are called, as the promotion may be at the tap or at the effect.
    _upgradeFXAnimator->OnSkipPress();
  } else {
    UIManager::ShowScreen<ViewMainMenu>();
  }
}

// A tab or the play button that was tapped just as a promotion began closes the view under it.
void ViewLeagueHome::OnClosed() {
  BaseMenuScreen::OnClosed();
  if (!_promotion.IsRunning()) return;
  _promotion.Cancel();
  // The cancelled task may have left the hint and the label showing.
  OnTapAnywhere();
  _upgradeFXAnimator->Hide();
  // Promote() hid the bar. It returns only if the player stays in the menu, and not when another
  // state takes over.
  if (_stateMachine->IsStayingIn(_stateMachine->Menu)) Get<BottomNavigationMenu>().ShowAnimated();
}

void ViewLeagueHome::OnBaseScreenHidden(BaseScreen& screen) {
  BaseMenuScreen::OnBaseScreenHidden(screen);
  _leagueDisplayer->OnHide();
  LeagueController::OnLeagueStarted().Unsubscribe(this, &ViewLeagueHome::OnLeagueStarted);
}

Task<> ViewLeagueHome::DoSampleOperation() {
  co_await Delay(kSampleDelay);
  _leagueDisplayer->SubmitScore(kSampleStars, true);
}

}  // namespace Vaskel
