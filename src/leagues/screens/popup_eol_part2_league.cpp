/*
 * Shows what a won level earned and lets its stars move the player up the league board. Open()
 * sets the star counter to the current score before the screen appears, and DoDisplayFlow() then
 * reveals the rewards, the buttons and the climb in turn. Stars reach the counter through
 * StarsAcc(), whose changes OnStarsAccChanged() follows. The opponents are frozen from the start
 * of the flow until ExitScreen().
 */
#include "leagues/screens/popup_eol_part2_league.h"

#include "core/services/game_service_locator.h"
#include "economy/fly/animated_amount_text.h"
#include "economy/fly/target_collect_economy_element.h"
#include "economy/reward_displays/rewards_displayer.h"
#include "economy/rewards/pending_level_rewards.h"
#include "leagues/board/league_displayer.h"
#include "leagues/ladder/league_controller.h"
#include "leagues/league_system.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kBeforeButtonsTime = 300ms;
constexpr Seconds kAfterDoublingTime = 1000ms;

}  // namespace

void PopupEOLPart2League::Open() {
  auto& leagues = Get<LeagueSystem>();
  // Comes first, as the next line reads the current league's score.
  leagues.CheckInitialized();
  leagues.StarsAcc().Set(Get<LeagueController>().CurrentLeagueProgressData().Score);
  UIManager::ShowScreen<PopupEOLPart2League>(&PopupEOLPart2League::DoDisplayFlow);
}

void PopupEOLPart2League::OnStart() {
  PopupEOLRewardsBase::OnStart();
  EconomySourceIntDataSO& stars = Get<LeagueSystem>().StarsAcc();
  _starsCounter->GetNode().Add<TargetCollectEconomyElement>(*_starsCounter, stars);
  stars.Subscribe(this, &PopupEOLPart2League::OnStarsAccChanged);
}

// Stars that have a source fly in, and are counted as they land.
void PopupEOLPart2League::OnStarsAccChanged(const SourceInt& stars) {
  // Without the test of Source, flying stars would be counted here as well as on landing.
  if (stars.IncludedIncrement > 0 && !stars.Source) _starsCounter->DisplayLinear(stars.Total);
}

void PopupEOLPart2League::OnShowScreen() {
  PopupEOLRewardsBase::OnShowScreen();
  _starsCounter->Display(Get<LeagueSystem>().StarsAcc().Total());
  _leagueDisplayer->OnShow(false);
}

void PopupEOLPart2League::OnBaseScreenHidden(BaseScreen& screen) {
  PopupEOLRewardsBase::OnBaseScreenHidden(screen);
  _leagueDisplayer->OnHide();
}

// The opponents stand still while the player looks at the board.
Task<> PopupEOLPart2League::DoDisplayFlow() {
  PrepareDisplay();
  Get<LeagueController>().FreezeOpponents();
  co_await Delay(kPrepareTime);
  DisplayRewards(false);
  co_await Delay(kBeforeButtonsTime);
  // Shown before the stars are collected, so the player needn't wait for the climb.
  _buttonsHolder->SetActive(true);
  if (const auto stars = Get<PendingLevelRewards>().Earned().HasStars())
    co_await _leagueDisplayer->TryCollectStars(stars->Value);
}

bool PopupEOLPart2League::IsShown(const EconomyItemAmount& reward) const {
  return reward.IsCoins() || reward.IsStars();
}

// A level that earned 12 stars now holds 24: the first 12 were collected in DoDisplayFlow(), and
// 24 / 2 = 12 are still to come.
Task<> PopupEOLPart2League::ShowDoubled(std::vector<RewardsCollection::Entry> doubled) {
  co_await Delay(ShowDoubledTiles(doubled));
  // Half of them are new.
  if (const auto stars = Get<PendingLevelRewards>().Earned().HasStars())
    co_await _leagueDisplayer->TryCollectStars(stars->Value / 2,
                                               _rewardsDisplayer->GetVisualRewardSource(*stars->Key));
  co_await Delay(kAfterDoublingTime);
}

void PopupEOLPart2League::ExitScreen() {
  PopupEOLRewardsBase::ExitScreen();
  // Pairs with FreezeOpponents() in DoDisplayFlow(), or they would stay still.
  Get<LeagueController>().ReleaseOpponents();
}

}  // namespace Vaskel
