/*
 * Checks that rewards which are owed but unclaimed are paid exactly once, even if the game ends
 * first. Entries added to an OwedRewards are recorded under OWED_REWARDS in the settings, and the
 * next launch or a quit pays what that record still holds. A second Launch() without a quit plays
 * the part of a kill.
 */
#include "economy/rewards/rewards_ledger.h"

#include "support/level_test.h"

namespace Vaskel {
namespace {

class Ledger : public LevelTest {
 protected:
  Ledger() {
    // Set before the launch, since Gained() counts from 1000.
    _ports.Settings.Set("COINS", 1000);
    Launch();
  }

  static int Gained() { return Player().CoinsData.Total() - 1000; }
};

TEST_F(Ledger, AKillPaysWhatWasUnclaimedAtItsLatestAmountOnce) {
  OwedRewards claimed, doubled;
  claimed.Add(Player().CoinsData, 1);
  doubled.Add(Player().CoinsData, 10);
  // The holder is destroyed at the end of this statement, but its 300 remain owed.
  OwedRewards().Add(Player().CoinsData, 300);
  RunFrames(1);
  claimed.ClaimAllAndClear();
  doubled.HasCoins()->Value *= 2;
  RunFrames(1);
  EXPECT_EQ(Gained(), 1);

  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    // 1 was claimed, 10 was doubled to 20, and 300 had lost its holder: 321 in all. The second
    // launch must add nothing.
    EXPECT_EQ(Gained(), 321);
  }
}

TEST_F(Ledger, NoWayOfClaimingPaysAnEntryTwice) {
  OwedRewards owed;
  owed.Add(Player().CoinsData, 10);
  const RewardsCollection::Entry shown = owed.HasCoins();
  RewardsCollection copy = owed.Clone();
  Enter(States().StartingReset);
  // Entering the reset pays the entry. The single entry, the clone and the next launch then find
  // it already paid.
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
  // These coins become owed only while the stars are being credited, so the quit has to pay them
  // as well before it finishes.
  Player().StarsData.Subscribe(&owed, [&] { prize.Add(Player().CoinsData, 50); });
  _engine->Quit();
  EXPECT_EQ(starsTaken, 3);
  EXPECT_EQ(Gained(), 50);
  EXPECT_FALSE(_ports.Settings.Has("OWED_REWARDS"));
}

TEST_F(Ledger, ADamagedRecordPaysWhatCanBeReadAndIsSetAside) {
  // Each record holds one readable "coins:7". Counting the bad part as well would show: "-9" would
  // give -2, and "7:1" read as 7 would give 14.
  for (const char* damaged : {"gems:5,coins:7,", "coins:-9,coins:7,", "coins,coins:7,", ":,coins:7,",
                              "coins:abc,coins:7,", "coins:7,zz##", "coins:7:1,coins:7,"}) {
    _ports.Settings.Unreadable.clear();
    _ports.Settings.Set("COINS", 1000);
    _ports.Settings.Set("OWED_REWARDS", damaged);
    Launch();
    EXPECT_EQ(Gained(), 7) << damaged;
    EXPECT_THAT(_ports.Settings.Unreadable, testing::ElementsAre("OWED_REWARDS")) << damaged;
    EXPECT_FALSE(_ports.Settings.Has("OWED_REWARDS")) << damaged;
  }
}

TEST_F(Ledger, AnAmountAboveWhatAnItemMayHoldPaysTheMost) {
  // The values lie far above the range of int, one above its maximum, and one above the limit of
  // an item. All are capped at 1,000,000,000 and not treated as damage.
  for (const char* vast : {"coins:99999999999999,", "coins:2147483648,", "coins:1000000001,"}) {
    _ports.Settings.Set("COINS", 0);
    _ports.Settings.Set("OWED_REWARDS", vast);
    Launch();
    EXPECT_EQ(Player().CoinsData.Total(), 1'000'000'000) << vast;
    EXPECT_THAT(_ports.Settings.Unreadable, testing::IsEmpty()) << vast;
  }
}

}  // namespace
}  // namespace Vaskel
