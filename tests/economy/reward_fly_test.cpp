/*
 * Follows a counter's number while reward icons fly to it. The fixture builds a counter that shows
 * 100, and Fly() acts as if the data had already changed, so the counter has to catch up from the
 * old number to the new total. Each value shown on the way is recorded in _shown and each
 * completed flight in _finishes. Icons hang under the holder and not under the counter, which lets
 * them be counted even after the counter is gone.
 */
#include <gmock/gmock.h>

#include "economy/fly/animated_amount_text.h"
#include "economy/fly/target_collect_economy_element.h"
#include "support/game_test.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;

class RewardFly : public GameTest {
 protected:
  RewardFly() {
    Launch();
    _holder = &Get<UIManager>().OnTopCanvas().AddChild("Holder");
    Node& node = _holder->AddChild("Counter", Centered({300, 600}));
    _counter = &node.Add<AnimatedAmountText>(
        AnimatedAmountText::Parts{.Text = &node.AddChild<Label>("Text"),
                                  .IconScaler = &node.AddChild("Icon"),
                                  .Settings = &_settings,
                                  .RewardPrefab = FlyReward::Template("icons/coin", SoundID::Coin)});
    _counter->Display(100);
  }

  void Fly(int added) {
    const auto show = [this](Label& text, int value) {
      _shown.push_back(value);
      AnimatedAmountText::DefaultTextFormat(text, value);
    };
    // The total is asked for through a function that may run later, so it holds its own copy of
    // the amount.
    _counter->DisplayFlyingAfterDataSet(
        [added] { return 100 + added; }, added, _holder->Position(),
        {.OnFinish = [this] { ++_finishes; }, .Holder = _holder, .VisualAssignment = show});
  }
  std::size_t Icons() const { return _holder->GetComponentsInChildren<FlyReward>().size(); }
  std::string Text() const { return _counter->Text().Text(); }

  // The counter keeps a pointer to these settings, so a test can still change the mode after the
  // constructor has run.
  RewardFlySettingsScriptableObject _settings{.MaxFractions = 3, .DoTextFrameJump = true};
  Node* _holder = nullptr;
  AnimatedAmountText* _counter = nullptr;
  std::vector<int> _shown;
  int _finishes = 0;
};

TEST_F(RewardFly, AnAmountArrivesInPiecesOfWhichTheLastTakesTheRest) {
  Fly(11);
  EXPECT_EQ(Icons(), 3U);
  RunFor(0.85s);
  EXPECT_EQ(Text(), "100");
  RunFor(1s);
  // Eleven in three pieces is 3, 3 and the remaining 5, which gives 103, 106 and 111. The second
  // 111 is the final total being shown once more.
  EXPECT_THAT(_shown, ElementsAre(103, 106, 111, 111));
  EXPECT_EQ(_finishes, 1);
  EXPECT_EQ(Icons(), 0U);
  // The label may jump while pieces arrive, but must end where it began.
  EXPECT_EQ(_counter->Text().GetNode().AnchoredPosition(), Vec2(0));

  Fly(0);
  RunFrames(1);
  EXPECT_EQ(Text(), "100");
  EXPECT_EQ(_finishes, 2);
}

TEST_F(RewardFly, ALinearCountRisesToTheNewTotalAndFinishesOnce) {
  _settings.LabelAnimateMode = TextAnimateMode::Linear;
  Fly(500);
  RunFor(2s);
  EXPECT_TRUE(std::ranges::is_sorted(_shown));
  EXPECT_GT(_shown.size(), 10U);
  EXPECT_EQ(Text(), "600");
  EXPECT_EQ(_finishes, 1);
}

TEST_F(RewardFly, ANewValueWinsOverEveryRunningFlightAndCount) {
  Fly(5);
  Fly(9);
  _counter->DisplayLinear(50);
  RunFrames(2);
  // Two flights and a linear count are still running here. None of them may write over the 7 in
  // the next two seconds.
  _counter->Display(7);
  RunFor(2s);
  EXPECT_EQ(Text(), "7");
  EXPECT_EQ(Icons(), 0U);
}

TEST_F(RewardFly, IconsDoNotOutliveTheirCounterForLong) {
  Fly(5);
  _counter->GetNode().Destroy();
  RunFor(2s);
  EXPECT_EQ(Icons(), 0U);
}

TEST_F(RewardFly, ABoundCounterFliesOnlyChangesWithASource) {
  EconomySourceIntDataSO& coins = Player().CoinsData;
  _counter->GetNode().Add<TargetCollectEconomyElement>(*_counter, coins, _holder);
  coins.Set(100);
  // Without a source the total becomes 105 with no icon. The loss of 5 that follows names one, so
  // it flies although it is negative, and brings the total back to 100.
  coins.Increment(5);
  EXPECT_EQ(Icons(), 0U);
  coins.Increment(-5, _holder);
  EXPECT_EQ(Icons(), 1U);
  RunFor(2s);
  EXPECT_EQ(Text(), "100");
  coins.Increment(20, _holder);
  RunFor(2s);
  EXPECT_EQ(Text(), "120");
}

}  // namespace
}  // namespace Vaskel
