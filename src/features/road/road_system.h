// The road: a timed event in which matches of one symbol climb a row of stages, each with its prize.
//
// The saved run ("ROAD_ID"), the player's total or status in it ("ROAD_AMOUNT"), the road item's icon and
// the road's theme follow the live event at the system's own moments only: as the home view is asked for, as
// a level starts, and before it invites the player. Everything else only reads, and reads a saved run that is
// no longer the live one as not joined, until one of those moments starts the player from nothing in the new
// one. Items earned in a run go to that run's total and pay its stages, whenever they are credited: a new run
// waits for those that a won level still owes. A joined run keeps the road to the end of its window, though a
// festival opens meanwhile, and it is never replaced by one that began before it:
// while the clock stands before it, no road is open, though a level that began in it still counts its items
// for it.
#pragma once

#include <string>

#include "economy/rewards/economy_reward_late_start_system.h"
#include "features/road/road_config.h"

namespace Vaskel {

// Kept in the road total while that is negative.
enum class RoadStatus { NeverSaw = -3, Skipped1 = -2, SkippedFinal = -1, Active = 0 };

// Where a total stands on the live event's road. True when the player has joined it.
struct RoadEventInfo {
  // The live event, joined or not.
  const RoadEventConfig* Event = nullptr;
  const RoadStageRequirement* Stage = nullptr;
  int StageIndex = 0;
  // The items that are in that stage already.
  int LeftOverRequirements = 0;
  // It is the last stage.
  bool Finished = false;
  // That one is full too. More items change nothing.
  bool Completed = false;

  explicit operator bool() const { return Stage != nullptr; }
};

class RoadSystem : public EconomyRewardLateStartSystem {
 public:
  static constexpr int kItemsPerMerge = 3;

  struct AccumulatedItems {
    const RoadEventConfig* Event = nullptr;
    int Amount = 0;

    explicit operator bool() const { return Amount > 0; }
  };
  struct LevelUpRewards {
    RewardsCollection PendingRewards;
    // One past the last stage when the road is completed.
    int ReachedStageIndex = 0;
    int ReachedLeftovers = 0;

    explicit operator bool() const { return !PendingRewards.IsEmpty(); }
  };

  void Register() override;
  void OnStart() override;
  EconomySourceIntDataSO& EconomySourceItem() const override;
  ROADConfig& Config() const;

  UnlockState IsUnlocked() const { return Config().StartingLevel.IsUnlocked(); }
  // The live event: the joined run until it ends, or else the first open event, outranked by the last with
  // fixed dates. Null while none is open, or the road is locked.
  const RoadEventConfig* HasAvailableEvent() const;
  // The same, if the player has joined it.
  const RoadEventConfig* HasActiveEvent() const;
  // Of the saved run.
  RoadStatus GetRoadStatus() const;
  int CollectedStored() const;

  RoadEventInfo GetActiveEventInfo(int totalAmount) const;
  // For the saved total.
  RoadEventInfo GetActiveEventInfo() const;
  // What a growth of the total pays. Each call reports the stages passed to the analytics.
  LevelUpRewards HasPendingLevelUpRewards(int initialAmount, int increment);

  // Whose item a stage's board must hold: the live event's, or else that of the run in which the level began.
  const RoadEventConfig* BoardEvent() const;
  // For every match in the tray. True when it has promised the player items.
  bool CountsMerge(const SymbolScriptableObject* forSymbolSet);
  // What losing the level in play would forfeit.
  AccumulatedItems HasAccumulatedItems();

  // Invites the player to the live event: twice for each run, and after that only with `ignoreSkipped`.
  Task<> VerifyAndPresentIntro(bool delayed, bool ignoreSkipped);

 protected:
  RewardsCollection GetStageProgressRewardsAfterDataSet(const SourceInt& progress) override;

 private:
  // Starts the player from nothing if the live event is another run than the saved one.
  void FollowLiveEvent();
  // Gives joined progress whose run id can't be read to the open run, the only one that it can count for.
  void KeepProgressOfUnreadableRun();
  // The run that a merge's items go to: the live one if joined, or else the one in which the level began.
  const RoadEventConfig* CountingRun() const;
  // The saved run, while the player has joined it and its window is open.
  const RoadEventConfig* JoinedOpenRun() const;
  // The event of the saved run, whether or not it is still open.
  const RoadEventConfig* SavedRunEvent() const;
  // The live run began on an earlier day than the one that the player has joined.
  bool IsBeforeJoinedRun(const RoadEventConfig& live) const;
  bool IsJoined(const RoadEventConfig& event) const;
  void SetStatus(RoadStatus status) const;
  void CreditIfNobodyShows();

  // The saved run when the level in play began in it.
  std::string _levelRun;
};

}  // namespace Vaskel
