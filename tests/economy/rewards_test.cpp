/*
 * Follows rewards from being collected to being paid into the player's items. A RewardsCollection
 * merges amounts by item id and empties itself when claimed; the returned task only covers the
 * time of the flights. The fixture listens to two items of its own and records the source of each
 * change, which shows where a flight would start. The system for late rewards is tested through a
 * small subclass that turns steps into prizes.
 */
#include <gmock/gmock.h>

#include "core/config/content_reader.h"
#include "economy/rewards/economy_reward_late_start_system.h"
#include "economy/rewards/level_rewards.h"
#include "economy/rewards/rewards_collection.h"
#include "support/game_test.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;

// Is an Object itself, so that it can be named as the owner of its subscriptions.
class RewardsTest : public GameTest, public Object {
 protected:
  RewardsTest() {
    Launch();
    _gems.Id = "gems";
    _keys.Id = "keys";
    for (auto* item : {&_gems, &_keys}) {
      item->Subscribe(this, [this](const SourceInt& value) { _sources.push_back(value.Source.Get()); });
    }
  }

  auto CoinPops() const { return std::ranges::count(_ports.Audio.Played, "ui_coins_pop"); }

  // Items that no counter follows.
  EconomySourceIntDataSO _gems, _keys;
  RewardsCollection _rewards;
  std::vector<Node*> _sources;
};

// Pays ten of one item for each step of another.
class StepSystem : public EconomyRewardLateStartSystem {
 public:
  StepSystem(EconomySourceIntDataSO& steps, EconomySourceIntDataSO& prize) : _steps(steps), _prize(prize) {}

  void Register() override { GameServiceLocator::Register(*this); }
  EconomySourceIntDataSO& EconomySourceItem() const override { return _steps; }

 private:
  // Only a rise earns something: an increment of 2 gives 20, while setting the same total again
  // gives an empty collection.
  RewardsCollection GetStageProgressRewardsAfterDataSet(const SourceInt& value) override {
    RewardsCollection rewards;
    if (value.IncludedIncrement > 0) rewards.Add(_prize, 10 * value.IncludedIncrement);
    return rewards;
  }

  EconomySourceIntDataSO& _steps;
  EconomySourceIntDataSO& _prize;
};

TEST_F(RewardsTest, AmountsMergeByIdAndACloneSharesItsEntries) {
  EconomySourceIntDataSO otherCoins;
  otherCoins.Id = "coins";
  // A zero amount makes an entry, but HasCoins() does not report it. The clone made next shares
  // that entry, which is how its 8 coins reach the original.
  _rewards.Add(Player().CoinsData, 0);
  EXPECT_FALSE(_rewards.HasCoins());

  RewardsCollection clone = _rewards.Clone();
  clone.Add(otherCoins, 8);
  clone.Add(Player().StarsData, 2);
  ASSERT_TRUE(_rewards.HasCoins());
  EXPECT_EQ(_rewards.HasCoins()->Value, 8);
  // Entries are shared, but the lists are not: the stars added to the clone stay out of the
  // original.
  EXPECT_EQ(_rewards.Items().size(), 1U);
  EXPECT_TRUE(clone.HasStars());
}

TEST_F(RewardsTest, ClaimingAllPaysAtOnceAndThenWaitsForTheFlights) {
  _rewards.Add(_gems, 5);
  _rewards.Add(_keys, 2);
  _rewards.Add(Player().LivesData, -1);
  // Only the keys, the second entry, are given a place to start from. The gems fall back to the
  // top canvas, and the negative amount of lives is not paid.
  const Task<> claim = _rewards.ClaimAllAndClear({{_rewards.Items()[1], Root()}});

  EXPECT_THAT(_sources, ElementsAre(&Get<UIManager>().OnTopCanvas(), &Root()));
  EXPECT_EQ(_gems.Total(), 5);
  EXPECT_EQ(Player().LivesData.Total(), Config().InitialLives);
  EXPECT_TRUE(_rewards.IsEmpty());
  EXPECT_EQ(CoinPops(), 1);
  // Stops one frame short of 1.3 s, to pin the end of the task to a single frame.
  RunFor(1.3s - kFrame);
  EXPECT_TRUE(claim.IsRunning());
  RunFrames(1);
  EXPECT_FALSE(claim.IsRunning());
  EXPECT_FALSE(_rewards.ClaimAllAndClear().IsRunning()) << "With nothing to pay it ends at once";
}

TEST_F(RewardsTest, AClaimWithoutVisualsHasNoSourceAndNoSound) {
  _rewards.Add(_gems, 5);
  _rewards.Add(_keys, 2);
  _rewards.ClaimAndClear(_rewards.Items()[0], nullptr, true);
  // The first claim removed the gems, so index 0 now means the keys. Their given place is ignored,
  // because the claim is without visuals.
  _rewards.ClaimAllAndClear({{_rewards.Items()[0], Root()}}, true);
  EXPECT_THAT(_sources, ElementsAre(nullptr, nullptr));
  EXPECT_TRUE(_gems.Value().Silent);
  EXPECT_EQ(CoinPops(), 0);
}

TEST_F(RewardsTest, AFailingCounterNeitherLosesNorRepeatsARewardOfTheClaim) {
  _gems.Subscribe(this, [] { throw std::runtime_error("broken counter"); });
  _rewards.Add(_gems, 5);
  _rewards.Add(_keys, 2);
  _rewards.ClaimAllAndClear();
  // The second claim must find nothing left, although a listener threw during the first.
  _rewards.ClaimAllAndClear();
  RunFrames(1);
  EXPECT_EQ(TakeFaults().size(), 1U);
  EXPECT_EQ(_gems.Total(), 5);
  EXPECT_EQ(_keys.Total(), 2);
}

TEST_F(RewardsTest, UnclaimedStageRewardsAreKeptAndPaidAtQuit) {
  StepSystem system(_keys, _gems);
  system.OnStart();
  std::vector<int> offered;
  system.OnAfterEconomyDataUpdated.Subscribe(this, [&](const SourceInt&, RewardsCollection& rewards) {
    offered.push_back(rewards.Items()[0]->Value);
  });

  _keys.Increment(1);
  _keys.Increment(2);
  // Reads the flag and clears it in one step, so that the next check can tell whether Set(3)
  // raised it again.
  EXPECT_TRUE(std::exchange(system.DisplayingRewardsPending, false));
  _keys.Set(3);
  EXPECT_FALSE(system.DisplayingRewardsPending);
  // The unclaimed 10 is joined by 20 and offered as 30. Set(3) changes nothing in the total, so
  // the same 30 is offered again, and that is what the quit pays.
  EXPECT_THAT(offered, ElementsAre(10, 30, 30));

  system.OnApplicationQuit();
  EXPECT_EQ(_gems.Total(), 30);
}

TEST_F(RewardsTest, ALevelPaysItsRemoteAmountAndStarsForTheTimeLeft) {
  // Has to be in place before the launch; 35 then takes the place of the 10 in the JSON below.
  _remoteConfig = R"({"_reward": 35})";
  Relaunch();
  const Json json = Json::Parse(R"({"everyLevel": [{"item": "coins", "amount": 10, "remoteKey": "_reward"}],
                                    "starsUpToTimeLeft": [0.25, 0.5, 1.01]})",
                                "level_rewards.json");
  const auto rewards = LevelRewardsScriptableObject::Read(json, ContentReader(ShippedAssets(), Config()));

  EXPECT_EQ(rewards->GetRewardsForLevel().at(0).Value, 35);
  // The stars are given by the first limit that lies above the time left: 0.24 is below 0.25 and
  // gives one, while 0.25 itself already gives two. The last limit of 1.01 lets a full 1 still
  // count as three.
  const std::pair<float, int> cases[] = {{0, 1}, {0.24f, 1}, {0.25f, 2}, {0.5f, 3}, {1, 3}};
  for (const auto& [left, stars] : cases) EXPECT_EQ(rewards->GetStarsForTimeLeft(left), stars) << left;
}

}  // namespace
}  // namespace Vaskel
