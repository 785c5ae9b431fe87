#include "leagues/league_system.h"

#include <algorithm>
#include <limits>

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/debug_log.h"
#include "core/tools/text_parsing.h"
#include "economy/reward_popups/popup_generic_rewards.h"
#include "leagues/ladder/league_controller.h"
#include "leagues/screens/popup_league_ended.h"
#include "leagues/screens/view_league_home.h"
#include "ui/home/view_main_menu.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/screen_manager.h"
#include "ui/stack/service_locator.h"

namespace Vaskel {
namespace {

LeagueController& Leagues() {
  return Get<LeagueController>();
}

const LeagueRewardsConfigScriptableObject& Rewards() {
  return *Get<GameConfiguration>().LeagueRewardsConfig;
}

// From the previous league to the current one.
int TiersClimbed() {
  return Leagues().CurrentLeagueProgressData().LeagueIndex -
         Leagues().PreviousLeagueProgressData().LeagueIndex;
}

int PendingStars() {
  const auto stars = Get<LevelManager>().PendingEarnedLevelRewards().HasStars();
  return stars ? stars->Value : 0;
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

Task<> ShowChest(OwedRewards& rewards, std::string title, GenericRewardsLook look = {}) {
  co_await UIManager::ShowScreenWithResponse<PopupGenericRewards>(
      [&rewards, title, look](PopupGenericRewards& popup) {
        popup.Setup(rewards, title, RewardVisual::Chest, look);
      });
}

}  // namespace

void LeagueSystem::Register() {
  GameServiceLocator::Register(*this);
}

void LeagueSystem::OnStart() {
  EconomyRewardLateStartSystem::OnStart();
  auto& states = Get<StateMachine>();
  states.Menu.SubscribePrepare(this, &LeagueSystem::OnMenuPrepare);
  states.StartingReset.SubscribeBegin(this, [] { LeagueController::PreventLeagueCompletion() = true; });
  Get<LevelManager>().OnBeforeSafetyPendingRewardsCollect.Subscribe(this,
                                                                    &LeagueSystem::OnBeforeSafetyCollect);
  EconomySourceItem().Subscribe(this, &LeagueSystem::OnStarsChanged);
  LeagueController::OnLeagueStarted().Subscribe(this, &LeagueSystem::OnLeagueStarted);
  LeagueController::OnLeagueCompleted().Subscribe(this, &LeagueSystem::OnLeagueCompleted);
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
  return IsUnlocked() && Leagues().Initialized();
}

bool LeagueSystem::CheckInitialized() {
  if (!IsUnlocked()) return false;
  if (Leagues().Initialized()) return true;
  Leagues().Initialize();
  LeagueController::PreventLeagueCompletion() = false;
  EconomySourceItem().Set(Leagues().CurrentLeagueProgressData().Score);
  OnInitialized.Invoke();
  return true;
}

// A level's stars count for the league in which it began, so they go in before that may end.
void LeagueSystem::OnMenuPrepare() {
  HandInUpTo(PendingStars());
  LeagueController::PreventLeagueCompletion() = false;
  CheckInitialized();
}

void LeagueSystem::OnLeagueStarted(const LeagueProgressData& league) {
  _highestRankIndexReached.Set(std::max(_highestRankIndexReached.Value(), league.LeagueIndex));
  EconomySourceItem().Set(league.Score);

  const LeagueProgressData& previous = Leagues().PreviousLeagueProgressData();
  if (!previous.Exists()) return;
  _leaguesPlayed.Set(std::clamp(_leaguesPlayed.Value(), 0, std::numeric_limits<int>::max() - 1) + 1);
  VaskelManagerProxy::GameAnalyticsLeaguesRankEvent(previous.LeagueIndex, previous.PlayerRank);
  VaskelManagerProxy::GameAnalyticsLeaguesStarsRangeEvent(previous.LeagueIndex, previous.Score);
  VaskelManagerProxy::GameAnalyticsLeaguesLeagueRangeEvent(previous.LeagueIndex, _leaguesPlayed);
}

// The league before the one that ends is about to be dropped, and the player may never have seen its result.
void LeagueSystem::OnLeagueCompleted() {
  MarkPreviousLeagueResultAsClaimed();
}

// Stars.

int LeagueSystem::StarsHandedIn() const {
  return std::clamp(_starsHandedIn.Value(), 0, kMostStars);
}

void LeagueSystem::HandInStars(int amount) {
  HandInUpTo(std::min(StarsHandedIn() + std::min(amount, kMostStars), PendingStars()));
}

void LeagueSystem::HandInUpTo(int earnedStars) {
  if (!Leagues().Initialized() || earnedStars <= StarsHandedIn()) return;
  Leagues().SubmitScoreToCurrentLeague(earnedStars - StarsHandedIn());
  _starsHandedIn.Set(earnedStars);
}

void LeagueSystem::OnBeforeSafetyCollect(RewardsCollection& rewards) {
  const auto stars = rewards.HasStars();
  if (!stars || !Leagues().Initialized()) return;
  HandInUpTo(stars->Value);
  rewards.ClaimAndClear(stars);
  // After a launch, the counter began at a score that may have held these stars already.
  EconomySourceItem().Set(Leagues().CurrentLeagueProgressData().Score);
}

// Claimed stars are no longer owed, so this is the league's last chance to get them.
void LeagueSystem::OnStarsChanged(const SourceInt& stars) {
  if (stars.IncludedIncrement <= 0) return;
  HandInUpTo(stars.IncludedIncrement);
  if (_starsHandedIn != 0) _starsHandedIn.Set(0);
}

// The end of a league.

bool LeagueSystem::PreviousLeagueEnded() const {
  if (!Leagues().Initialized()) {
    DebugLog::Error("League not valid");
    return false;
  }
  const LeagueProgressData& previous = Leagues().PreviousLeagueProgressData();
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

bool LeagueSystem::HasNewsForHome() const {
  return IsRunning() &&
         (IsUnlocked().ThisLevel || RemainInSameLeague().value_or(0) > 0 || UpgradeFromPreviousLeague());
}

int LeagueSystem::PreviousLeagueCoins() const {
  const LeagueProgressData& previous = Leagues().PreviousLeagueProgressData();
  return TiersClimbed() < 0 ? 0 : GetLeagueRankCoinReward(previous.PlayerRank, previous.LeagueIndex);
}

void LeagueSystem::MarkPreviousLeagueResultAsClaimed() {
  const LeagueProgressData& previous = Leagues().PreviousLeagueProgressData();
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
  } else if (UpgradeFromPreviousLeague()) {
    if (fromLeagues) {
      co_await UIManager::GetScreen<ViewLeagueHome>().ShowUpgradeLeagueFlow(atScreenShow, true);
    } else {
      ViewLeagueHome::Open(ofUserNavigate);
    }
  } else if (DowngradeFromPreviousLeague()) {
    MarkPreviousLeagueResultAsClaimed();
  }
}

void LeagueSystem::QueueShowLeagueEnded() {
  if (!_showingLeagueEnded.IsRunning()) _showingLeagueEnded = ShowLeagueEnded();
}

// During either wait another league may end, or a level begin. The result then waits for its own follow-up.
Task<> LeagueSystem::ShowLeagueEnded() {
  co_await WaitUntil(IsHomeAtRest);
  if (!RemainInSameLeague()) co_return;
  const std::string shownLeague = Leagues().PreviousLeagueProgressData().Uid;
  co_await UIManager::ShowScreenWithResponse<PopupLeagueEnded>();
  if (!IsInMenu()) co_return;
  if (Leagues().PreviousLeagueProgressData().Uid == shownLeague) MarkPreviousLeagueResultAsClaimed();
  co_await PresentResultCoins();
}

int LeagueSystem::GetLeagueRankCoinReward(int rank, int leagueIndex) const {
  if (leagueIndex < 0 || leagueIndex >= std::ssize(Rewards().RankUpgradeCoinRewards)) return 0;
  const std::vector<int>& coins = GetLeagueCoinsRewardsConfig(leagueIndex).RankUpgradeCoinRewards;
  return rank >= 1 && rank <= std::ssize(coins) ? coins[static_cast<std::size_t>(rank - 1)] : 0;
}

const LeagueCoinsRewardsConfig& LeagueSystem::GetLeagueCoinsRewardsConfig(int leagueIndex) const {
  return Rewards().RankUpgradeCoinRewards.at(static_cast<std::size_t>(leagueIndex));
}

// Chests.

LeagueSystem::ClaimedRewards LeagueSystem::LoadClaimedRewards() const {
  std::vector<bool> flags;
  for (const std::string_view piece : Split(_claimedRankUpRewards.Value(), ',')) {
    if (!piece.empty()) flags.push_back(ParseInt(piece) == 1);
  }
  flags.resize(Leagues().Config().Leagues.size());
  return {.ClaimedStatus = std::move(flags), .HighestRankReached = _highestRankIndexReached};
}

void LeagueSystem::SaveClaimedRewards(const std::vector<bool>& claimedStatus) {
  std::string text;
  for (const bool claimed : claimedStatus) text.append(text.empty() ? "" : ",").append(claimed ? "1" : "0");
  _claimedRankUpRewards.Set(std::move(text));
}

LeagueSystem::ChestState LeagueSystem::CollectedRankUpgrade(int stageIndex) const {
  const auto [flags, highest] = LoadClaimedRewards();
  const auto tier = static_cast<std::size_t>(stageIndex);
  return {.Collected = tier < flags.size() && flags[tier], .Reached = highest >= stageIndex};
}

// The flag is saved in the frame in which the chest becomes owed, before any popup.
Task<bool> LeagueSystem::TryCollectRankUpgrade(int stageIndex) {
  auto [flags, highest] = LoadClaimedRewards();
  const auto tier = static_cast<std::size_t>(stageIndex);
  if (tier == 0 || tier >= flags.size() || flags[tier] || highest < stageIndex) co_return false;
  flags[tier] = true;
  SaveClaimedRewards(flags);
  const LeagueCoinsRewardsConfig& chest = GetLeagueCoinsRewardsConfig(stageIndex);
  for (const auto& reward : chest.RankUpgradeChestRewards) _chest.Add(reward);
  co_await ShowChest(
      _chest, ScriptLocalization::Leagues::rank_up_rewards_title(),
      {.CustomChestSprite = chest.ChestSprite, .CustomChestOpenSprite = chest.ChestOpenSprite});
  co_return true;
}

}  // namespace Vaskel
