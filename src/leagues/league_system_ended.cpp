// What follows a league that has ended: its popup, its coins, the promotion.
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/debug_log.h"
#include "leagues/league_system.h"
#include "leagues/league_system_shared.h"
#include "leagues/screens/popup_league_ended.h"
#include "leagues/screens/view_league_home.h"
#include "ui/home/view_main_menu.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/screen_manager.h"
#include "ui/stack/service_locator.h"

namespace Vaskel {
namespace {

using league_system_parts::Leagues;
using league_system_parts::ShowChest;

// From the previous league to the current one.
int TiersClimbed() {
  // A climb from tier 2 to tier 3 gives 1, and a drop from 2 to 1 gives -1.
  return Leagues().CurrentLeagueProgressData().LeagueIndex -
         Leagues().PreviousLeagueProgressData().LeagueIndex;
}

bool IsInMenu() {
  const auto& states = Get<StateMachine>();
  return states.IsStayingIn(states.Menu);
}

bool IsHomeAtRest() {
  const auto& screens = ServiceLocator::Get<ScreenManager>();
  return IsInMenu() && !Get<LevelManager>().DisplayingPopupsInMenuInProgress && !screens.IsChangePending() &&
         screens.Current() == &UIManager::GetScreen<ViewMainMenu>().GetBaseScreen();
}

}  // namespace

// The league before the one that ends is about to be dropped, and the player may never have seen its result.
void LeagueSystem::OnLeagueCompleted() {
  // Its coins are worked out from its rank and tier, so they must be booked while the engine still
  // holds it.
  MarkPreviousLeagueResultAsClaimed();
}

bool LeagueSystem::PreviousLeagueEnded() const {
  if (!Leagues().Initialized()) {
    DebugLog::Error("League not valid");
    return false;
  }
  const LeagueProgressData& previous = Leagues().PreviousLeagueProgressData();
  // True until the result is claimed, so the three queries below fall silent once it is.
  return previous.Exists() && !previous.ResultClaimed;
}

bool LeagueSystem::DowngradeFromPreviousLeague() const {
  return PreviousLeagueEnded() && TiersClimbed() < 0;
}

std::optional<int> LeagueSystem::RemainInSameLeague() const {
  if (!PreviousLeagueEnded() || TiersClimbed() != 0) return std::nullopt;
  return PreviousLeagueCoins();
}

std::optional<int> LeagueSystem::UpgradeFromPreviousLeague() const {
  if (!PreviousLeagueEnded() || TiersClimbed() <= 0) return std::nullopt;
  return PreviousLeagueCoins();
}

// A promotion's result is claimed as its flow begins, and its chest is offered at the flow's end.
std::optional<int> LeagueSystem::PromotionChestLeft() const {
  // PreviousLeagueEnded() must be false here: this covers the time after the claim, when
  // UpgradeFromPreviousLeague() no longer answers but the chest may still be unpaid.
  if (!IsRunning() || PreviousLeagueEnded() || !Leagues().PreviousLeagueProgressData().Exists() ||
      TiersClimbed() <= 0)
    return std::nullopt;
  const int tier = Leagues().CurrentLeagueProgressData().LeagueIndex;
  const ChestState chest = CollectedRankUpgrade(tier);
  if (chest.Collected || !chest.Reached) return std::nullopt;
  return tier;
}

bool LeagueSystem::HasNewsForHome() const {
  // Staying in a tier is news only if it pays coins. A promotion is news even with 0 coins, as its
  // optional is tested for being present.
  return IsRunning() && (IsUnlocked().ThisLevel || RemainInSameLeague().value_or(0) > 0 ||
                         UpgradeFromPreviousLeague() || PromotionChestLeft());
}

int LeagueSystem::PreviousLeagueCoins() const {
  const LeagueProgressData& previous = Leagues().PreviousLeagueProgressData();
  // A drop pays nothing. Otherwise the reward is that of the tier that was played, not the new
  // one.
  return TiersClimbed() < 0 ? 0 : GetLeagueRankCoinReward(previous.PlayerRank, previous.LeagueIndex);
}

void LeagueSystem::MarkPreviousLeagueResultAsClaimed() {
  const LeagueProgressData& previous = Leagues().PreviousLeagueProgressData();
  // This guard keeps a second claim from booking the coins twice.
  if (!previous.Exists() || previous.ResultClaimed) return;
  if (const int coins = PreviousLeagueCoins(); coins > 0)
    _resultCoins.Add(Get<PlayerData>().CoinsData, coins);
  Leagues().MarkPreviousLeagueResultAsClaimed();
}

Task<> LeagueSystem::PresentResultCoins() {
  if (_resultCoins.IsEmpty()) co_return;
  co_await ShowChest(_resultCoins, ScriptLocalization::Leagues::league_rewards_title());
}

Task<> LeagueSystem::CheckUpdatesPopups(bool fromLeagues, bool ofUserNavigate, bool atScreenShow) {
  if (RemainInSameLeague()) {
    QueueShowLeagueEnded();
  } else if (UpgradeFromPreviousLeague() || PromotionChestLeft()) {
    // From elsewhere the league view is opened first, and its Display() comes back here with
    // fromLeagues set.
    if (fromLeagues) {
      co_await UIManager::GetScreen<ViewLeagueHome>().ShowUpgradeLeagueFlow(atScreenShow, true);
    } else {
      ViewLeagueHome::Open(ofUserNavigate);
    }
  } else if (DowngradeFromPreviousLeague()) {
    // No coins are booked for a drop, so this only closes the result, without a popup.
    MarkPreviousLeagueResultAsClaimed();
  }
}

void LeagueSystem::QueueShowLeagueEnded() {
  // One task at a time, so repeated checks don't queue the popup twice.
  if (!_showingLeagueEnded.IsRunning()) _showingLeagueEnded = ShowLeagueEnded();
}

// During either wait another league may end, or a level begin. The result then waits for its own follow-up.
Task<> LeagueSystem::ShowLeagueEnded() {
  co_await WaitUntil(IsHomeAtRest);
  if (!RemainInSameLeague()) co_return;
  // A copy, since the engine may hold another league there by the time the popup closes.
  const std::string shownLeague = Leagues().PreviousLeagueProgressData().Uid;
  co_await UIManager::ShowScreenWithResponse<PopupLeagueEnded>();
  // Outside the menu the result isn't claimed here, so a later check can show it again.
  if (!IsInMenu()) co_return;
  // If another league has ended meanwhile, the player hasn't seen that one's result, and claiming
  // it here would skip its popup.
  if (Leagues().PreviousLeagueProgressData().Uid == shownLeague) MarkPreviousLeagueResultAsClaimed();
  co_await PresentResultCoins();
}

}  // namespace Vaskel
