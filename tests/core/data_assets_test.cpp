/*
 * Exercises the observable data assets: plain values, typed events, economy items that carry a
 * source and an increment, and the repeaters that pass changes on to a scene. Subscribers write
 * what they hear into a list, so the tests check the order and number of notifications as well as
 * the final value.
 */
#include "core/data/data_assets.h"

#include <gmock/gmock.h>

#include "core/data/economy_item.h"
#include "core/data/repeaters.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;

class DataAssetsTest : public EngineTest, public Object {
 protected:
  void Record(Signal<const int&>& signal) {
    signal.Subscribe(this, [this](int value) { _seen.push_back(value); });
  }

  std::vector<int> _seen;
};

TEST_F(DataAssetsTest, EverySetNotifiesAndANestedOneFinishesFirst) {
  IntDataSO number(3, OnLoad::RestoreInitialValue);
  // This one must subscribe before the recorder. At 4 it sets 9 while the outer notification is
  // still under way, so the recorder hears 9 first and the older 4 after it.
  number.Subscribe(this, [&](int value) {
    if (value == 4) number.Set(9);
  });
  Record(number);
  EXPECT_FALSE(number.IsSet());
  // Setting the value it already has still notifies.
  number.Set(3);
  number.Increment(1);
  number.Invoke();
  // Restores 3 without telling the subscribers, and the value goes on counting as set.
  number.Init();
  EXPECT_THAT(_seen, ElementsAre(3, 9, 4, 9));
  EXPECT_EQ(number.Value(), 3);
  EXPECT_TRUE(number.IsSet());
}

TEST_F(DataAssetsTest, ATypedEventNeedsItsArgument) {
  IntEventSO event;
  Record(event);
  // Without an argument there is nothing to pass on, so the call is logged and the subscriber is
  // not reached.
  event.Invoke();
  event.Invoke(7);
  EXPECT_THAT(_seen, ElementsAre(7));
  EXPECT_TRUE(Logged("[EVENT] called invoke without parameter"));
}

TEST_F(DataAssetsTest, AnIncrementReplacesATotalThatIsNotPositive) {
  // From zero or below the increment becomes the total: -3 and 2 give 2, not -1. A positive total
  // is added to as usual and may end below zero.
  const std::array<int, 3> cases[] = {{10, 5, 15}, {15, -20, -5}, {0, -5, -5}, {-3, 2, 2}};
  for (const auto& [before, added, after] : cases) {
    EconomySourceIntDataSO item;
    item.Set(before);
    item.Increment(added);
    EXPECT_EQ(item.Total(), after) << before << " + " << added;
    EXPECT_EQ(item.Value().IncludedIncrement, added);
  }
}

// As far as a saved count is loaded, and what it shows coming in is what it took. A count that is already
// past it, as a marker may be, is never lowered by a gain.
TEST_F(DataAssetsTest, AnIncrementStopsAtTheMostThatIsKept) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::array<int, 4> cases[] = {
      {999'999'990, 20, 1'000'000'000, 10}, {999'999'990, 10, 1'000'000'000, 10},
      {1'000'000'000, 1, 1'000'000'000, 0}, {0, kMost, 1'000'000'000, 1'000'000'000},
      {1'500'000'000, 5, 1'500'000'000, 0}, {1'000'000'000, -1, 999'999'999, -1}};
  for (const auto& [before, added, after, shown] : cases) {
    EconomySourceIntDataSO item;
    item.Set(before);
    // Asked before the increment. There is room when the whole amount would be taken: 20 on top of
    // 999'999'990 is refused because only 10 fit, and a loss has room even at the limit.
    EXPECT_EQ(item.HasRoomFor(added), after - before == added) << before << " + " << added;
    item.Increment(added);
    EXPECT_EQ(item.Total(), after) << before << " + " << added;
    EXPECT_EQ(item.Value().IncludedIncrement, shown) << before << " + " << added;
  }
}

TEST_F(DataAssetsTest, AnItemPublishesItsSourceOnlyOnce) {
  EconomySourceIntDataSO item;
  std::vector<Node*> sources;
  item.Subscribe(this, [&](const SourceInt& value) { sources.push_back(value.Source.Get()); });
  item.Set(7, &Root(), true);
  item.Invoke();
  // The source goes with the one notification that Set makes; the Invoke after it carries null.
  // Silent, in contrast, stays with the value.
  EXPECT_THAT(sources, ElementsAre(&Root(), nullptr));
  EXPECT_TRUE(item.Value().Silent);
}

TEST_F(DataAssetsTest, AnItemPresentsAnAmount) {
  const Sprite plain, few, many;
  EconomySourceIntDataSO item;
  item.Icon = &plain;
  EXPECT_EQ(item.GetPresentationIcon(5), &plain);
  // The numbers are upper bounds, themselves included: 10 is still few, 11 is many. An amount
  // above them all, such as 500, gets the first icon of the list.
  item.PresentationAmountIcon = {{10, &few}, {100, &many}};
  EXPECT_EQ(item.GetPresentationIcon(10), &few);
  EXPECT_EQ(item.GetPresentationIcon(11), &many);
  EXPECT_EQ(item.GetPresentationIcon(500), &few);

  EXPECT_EQ(item.GetPresentationAmount(90), "x90");
  item.PresentationAmountAsTime = true;
  // The amount is read as minutes.
  EXPECT_EQ(item.GetPresentationAmount(90), "01h 30m");
}

TEST_F(DataAssetsTest, ARepeaterPassesChangesOnWhileItIsEnabled) {
  IntDataSO number(1);
  // A repeater that has no asset must be harmless when it is added.
  Root().AddChild<EventRepeater>("Without an asset");
  auto& repeater = Root().AddChild("Repeater").Add<IntDataRepeater>(&number);
  Record(repeater.Targets);
  number.Set(2);
  repeater.SetEnabled(false);
  number.Set(3);
  repeater.SetEnabled(true);
  number.Set(4);
  // The 3 set while it was disabled is lost: enabling it again neither replays it nor sends the
  // current value.
  EXPECT_THAT(_seen, ElementsAre(2, 4));
}

}  // namespace
}  // namespace Vaskel
