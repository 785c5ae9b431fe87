/*
 * Starts the league engine once the leagues are unlocked, and keeps the game's star count and
 * statistics in step with it. OnStart subscribes to the game's and the engine's signals, holds
 * back the end of a league, and then tries to start the engine through CheckInitialized. From then
 * on each new league comes in through OnLeagueStarted, which takes over its score and reports the
 * league before it.
 */
#include "leagues/league_system.h"

#include <algorithm>
#include <limits>

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "leagues/league_system_shared.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

namespace league_system_parts {

LeagueController& Leagues() {
  return Get<LeagueController>();
}

// The title and the look are taken by value, since the task may outlast the caller's own. The
// rewards are a reference and must live until the popup is done.
Task<> ShowChest(OwedRewards& rewards, std::string title, GenericRewardsLook look) {
  co_await UIManager::ShowScreenWithResponse<PopupGenericRewards>(
      [&rewards, title, look](PopupGenericRewards& popup) {
        popup.Setup(rewards, title, RewardVisual::Chest, look);
      });
}

}  // namespace league_system_parts

namespace {

using league_system_parts::Leagues;

const LeagueRewardsConfigScriptableObject& Rewards() {
  return *Get<GameConfiguration>().LeagueRewardsConfig;
}

}  // namespace

void LeagueSystem::Register() {
  GameServiceLocator::Register(*this);
}

void LeagueSystem::OnStart() {
  EconomyRewardLateStartSystem::OnStart();
  auto& states = Get<StateMachine>();
  states.Menu.SubscribePrepare(this, &LeagueSystem::OnMenuPrepare);
  states.StartingReset.SubscribeBegin(this, &LeagueSystem::OnLevelStarting);
  Get<LevelManager>().OnBeforeSafetyPendingRewardsCollect.Subscribe(this,
                                                                    &LeagueSystem::OnBeforeSafetyCollect);
  EconomySourceItem().Subscribe(this, &LeagueSystem::OnStarsChanged);
  // Subscribed before CheckInitialized below, so that a signal sent while the engine initializes
  // finds its handler.
  LeagueController::OnLeagueStarted().Subscribe(this, &LeagueSystem::OnLeagueStarted);
  LeagueController::OnLeagueCompleted().Subscribe(this, &LeagueSystem::OnLeagueCompleted);
  // A run that was killed during a level or on its end screens may still owe its stars, which are credited
  // once every system has started. They belong to the league in which the level was played, so that one
  // doesn't end before the way home, or the next level, lets it.
  LeagueController::HoldCompletion(true);
  CheckInitialized();
}

EconomySourceIntDataSO& LeagueSystem::EconomySourceItem() const {
  return Get<PlayerData>().StarsData;
}

EconomySourceIntDataSO& LeagueSystem::StarsAcc() const {
  return Get<GameConfiguration>().LeagueRewardsConfig->StarsAcc;
}

int LeagueSystem::GetStartingLevelNumber() const {
  return Rewards().StartingLevelNumber.GetStartingLevelNumber();
}

UnlockState LeagueSystem::IsUnlocked() const {
  return Rewards().StartingLevelNumber.IsUnlocked();
}

bool LeagueSystem::IsRunning() const {
  // Unlike CheckInitialized, this never starts the engine.
  return IsUnlocked() && Leagues().Initialized();
}

bool LeagueSystem::CheckInitialized() {
  if (!IsUnlocked()) return false;
  // Makes repeated calls harmless: the stars are set and OnInitialized is invoked only by the call
  // that starts the engine.
  if (Leagues().Initialized()) return true;
  Leagues().Initialize();
  // The league's saved score replaces the game's count before OnInitialized, so its listeners find
  // the two equal.
  EconomySourceItem().Set(Leagues().CurrentLeagueProgressData().Score);
  OnInitialized.Invoke();
  return true;
}

void LeagueSystem::OnLeagueStarted(const LeagueProgressData& league) {
  // A demotion doesn't lower it: starting in tier 2 after having reached tier 4 leaves 4.
  _highestRankIndexReached.Set(std::max(_highestRankIndexReached.Value(), league.LeagueIndex));
  EconomySourceItem().Set(league.Score);

  const LeagueProgressData& previous = Leagues().PreviousLeagueProgressData();
  // The very first league has none before it, so there is nothing to count or report.
  if (!previous.Exists()) return;
  // Clamped before 1 is added: a saved -5 becomes 1, and the largest int stays as it is instead of
  // overflowing.
  _leaguesPlayed.Set(std::clamp(_leaguesPlayed.Value(), 0, std::numeric_limits<int>::max() - 1) + 1);
  VaskelManagerProxy::GameAnalyticsLeaguesRankEvent(previous.LeagueIndex, previous.PlayerRank);
  VaskelManagerProxy::GameAnalyticsLeaguesStarsRangeEvent(previous.LeagueIndex, previous.Score);
  // Sent after the count went up, so it includes the league that has just ended.
  VaskelManagerProxy::GameAnalyticsLeaguesLeagueRangeEvent(previous.LeagueIndex, _leaguesPlayed);
}

int LeagueSystem::GetLeagueRankCoinReward(int rank, int leagueIndex) const {
  // A tier outside the list pays nothing, where GetLeagueCoinsRewardsConfig would throw.
  if (leagueIndex < 0 || leagueIndex >= std::ssize(Rewards().RankUpgradeCoinRewards)) return 0;
  const std::vector<int>& coins = GetLeagueCoinsRewardsConfig(leagueIndex).RankUpgradeCoinRewards;
  // Ranks start at 1: with coins of 300, 200 and 100, rank 2 gets 200 and rank 4 gets 0.
  return rank >= 1 && rank <= std::ssize(coins) ? coins[static_cast<std::size_t>(rank - 1)] : 0;
}

const LeagueCoinsRewardsConfig& LeagueSystem::GetLeagueCoinsRewardsConfig(int leagueIndex) const {
  // A negative index turns into a huge one in the cast, so at() throws for it as well.
  return Rewards().RankUpgradeCoinRewards.at(static_cast<std::size_t>(leagueIndex));
}

}  // namespace Vaskel
