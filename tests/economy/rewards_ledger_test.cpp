#include "economy/rewards/rewards_ledger.h"

#include "support/level_test.h"

namespace Vaskel {
namespace {

class Ledger : public LevelTest {
 protected:
  Ledger() {
    _ports.Settings.Set("COINS", 1000);
    Launch();
  }

  static int Gained() { return Player().CoinsData.Total() - 1000; }
};

TEST_F(Ledger, AKillPaysWhatWasUnclaimedAtItsLatestAmountOnce) {
  OwedRewards claimed, doubled;
  claimed.Add(Player().CoinsData, 1);
  doubled.Add(Player().CoinsData, 10);
  OwedRewards().Add(Player().CoinsData, 300);
  RunFrames(1);
  claimed.ClaimAllAndClear();
  doubled.HasCoins()->Value *= 2;
  RunFrames(1);
  EXPECT_EQ(Gained(), 1);

  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    EXPECT_EQ(Gained(), 321);
  }
}

TEST_F(Ledger, NoWayOfClaimingPaysAnEntryTwice) {
  OwedRewards owed;
  owed.Add(Player().CoinsData, 10);
  const RewardsCollection::Entry shown = owed.HasCoins();
  RewardsCollection copy = owed.Clone();
  Enter(States().StartingReset);
  EXPECT_EQ(Gained(), 10);

  owed.ClaimAndClear(shown);
  copy.ClaimAllAndClear();
  Relaunch();
  EXPECT_EQ(Gained(), 10);
}

TEST_F(Ledger, QuittingLetsAListenerTakeTheStarsAndPaysWhatACreditEarns) {
  OwedRewards prize, owed;
  owed.Add(Player().StarsData, 3);
  int starsTaken = 0;
  Levels().OnBeforeSafetyPendingRewardsCollect.Subscribe(&owed, [&](RewardsCollection& rewards) {
    if (const auto stars = rewards.HasStars()) starsTaken += stars->Value;
  });
  Player().StarsData.Subscribe(&owed, [&] { prize.Add(Player().CoinsData, 50); });
  _engine->Quit();
  EXPECT_EQ(starsTaken, 3);
  EXPECT_EQ(Gained(), 50);
  EXPECT_FALSE(_ports.Settings.Has("OWED_REWARDS"));
}

TEST_F(Ledger, ADamagedRecordPaysWhatCanBeRead) {
  _ports.Settings.Set("OWED_REWARDS", "gems:5,coins:-9,coins,:,coins:7,");
  Launch();
  EXPECT_EQ(Gained(), 7);
}

}  // namespace
}  // namespace Vaskel
