// Joins the league engine to the game: unlocks it, hands it the stars of won levels, and pays its rewards.
// league_system.cpp starts it; league_system_stars.cpp, league_system_ended.cpp and league_system_chests.cpp
// hold the stars, the follow-ups of an ended league and the tiers' chests.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/saved/saved_values.h"
#include "economy/rewards/economy_reward_late_start_system.h"
#include "leagues/ladder/league_progress_data.h"
#include "leagues/league_rewards_config.h"

namespace Vaskel {

class LeagueSystem : public EconomyRewardLateStartSystem {
 public:
  struct ClaimedRewards {
    // For each tier, whether its chest has been claimed.
    std::vector<bool> ClaimedStatus;
    int HighestRankReached = 0;
  };
  struct ChestState {
    bool Collected = false;
    // A league of that tier, or a higher one, has started.
    bool Reached = false;
  };

  void Register() override;
  void OnStart() override;
  EconomySourceIntDataSO& EconomySourceItem() const override;
  EconomySourceIntDataSO& StarsAcc() const;

  int GetStartingLevelNumber() const;
  UnlockState IsUnlocked() const;
  // Starts the engine if the leagues are unlocked. False while they aren't.
  bool CheckInitialized();
  // Unlocked, and the engine has started.
  bool IsRunning() const;

  // Gives the league up to that many of the last win's stars ahead of their claim, which then leaves them
  // out. However the stars are claimed, and whether or not this is called, the league gets each one once.
  void HandInStars(int amount);

  // How the last league ended, for as long as that is unclaimed. The optionals hold its coins.

  bool PreviousLeagueEnded() const;
  bool DowngradeFromPreviousLeague() const;
  std::optional<int> RemainInSameLeague() const;
  std::optional<int> UpgradeFromPreviousLeague() const;
  // The tier of a promotion that was cut short, by a kill or a tab, before its chest was offered.
  std::optional<int> PromotionChestLeft() const;
  // The home view keeps its play button shut until its popups are through.
  bool HasNewsForHome() const;
  // From now on its coins are owed to the player.
  void MarkPreviousLeagueResultAsClaimed();
  // Shows and pays those, if there are any.
  Task<> PresentResultCoins();

  // Whichever follows the last league: its popup, the promotion, or nothing for a demotion.
  Task<> CheckUpdatesPopups(bool fromLeagues, bool ofUserNavigate, bool atScreenShow);
  // For a league that kept the player in its tier. It waits for the home view, and runs once.
  void QueueShowLeagueEnded();

  int GetLeagueRankCoinReward(int rank, int leagueIndex) const;
  const LeagueCoinsRewardsConfig& GetLeagueCoinsRewardsConfig(int leagueIndex) const;

  // The tiers' chests.

  ClaimedRewards LoadClaimedRewards() const;
  void SaveClaimedRewards(const std::vector<bool>& claimedStatus);
  ChestState CollectedRankUpgrade(int stageIndex) const;
  // Shows and pays the chest. False when it isn't there to be claimed.
  Task<bool> TryCollectRankUpgrade(int stageIndex);

  Signal<> OnInitialized;

 protected:
  RewardsCollection GetStageProgressRewardsAfterDataSet(const SourceInt& /*value*/) override { return {}; }

 private:
  void OnLeagueStarted(const LeagueProgressData& league);

  // league_system_stars.cpp
  void OnLevelStarting();
  void OnMenuPrepare();
  void ReleaseCompletion();
  void OnBeforeSafetyCollect(RewardsCollection& rewards);
  void OnStarsChanged(const SourceInt& stars);
  void HandInUpTo(int earnedStars);
  int StarsHandedIn() const;

  // league_system_ended.cpp
  void OnLeagueCompleted();
  int PreviousLeagueCoins() const;
  Task<> ShowLeagueEnded();

  PlayerInt _leaguesPlayed{SavedKeys::LeaguesPlayed, 0};
  PlayerString _claimedRankUpRewards{SavedKeys::LeaguesClaimedRankUpRewards, ""};
  PlayerInt _highestRankIndexReached{SavedKeys::LeaguesHighestRankReached, 0};
  // Of the stars that are still owed to the player, those that the league has had.
  PlayerInt _starsHandedIn{SavedKeys::LeaguesStarsHandedIn, 0};
  OwedRewards _resultCoins, _chest;
  Task<> _showingLeagueEnded;
};

}  // namespace Vaskel
