/*
 * Checks a counter on the main menu against a made-up currency: how it follows changes of the
 * amount, and how its badge beats. The system holds the amount, the widget shows it and records
 * arrivals and nudges, and the fixture joins the two. The system must exist before the widget,
 * which keeps a pointer to it.
 */
#include "economy/counters/economy_screen_element.h"

#include <gmock/gmock.h>

#include "economy/fly/animated_amount_text.h"
#include "economy/rewards/economy_reward_late_start_system.h"
#include "engine/animation/animator.h"
#include "support/game_test.h"
#include "ui/home/view_main_menu.h"
#include "ui/options/popup_options.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GemSystem : public EconomyRewardLateStartSystem {
 public:
  void Register() override {}
  EconomySourceIntDataSO& EconomySourceItem() const override { return Gems; }

  // Mutable because the const EconomySourceItem hands it out as something that can be changed.
  mutable EconomySourceIntDataSO Gems;

 private:
  RewardsCollection GetStageProgressRewardsAfterDataSet(const SourceInt& /*value*/) override { return {}; }
};

class GemWidget : public EconomyScreenElement {
 public:
  explicit GemWidget(GemSystem& system) { _economySystem = &system; }

  Label* Text = nullptr;
  std::vector<int> Arrivals;
  int Nudges = 0;

 private:
  void OnBuild() override {
    Text = &GetNode().AddChild<Label>("Text");
    _animatedAmount = &GetNode().Add<AnimatedAmountText>(AnimatedAmountText::Parts{
        .Text = Text, .RewardPrefab = FlyReward::Template("icons/gem", SoundID::Gem)});
    // A nudge is counted when the "available" clip reaches 0.1 s; the animator then returns to
    // "idle", so each beat has to start the clip again.
    GetNode().Add<Animator>().AddState("idle").AddState(
        "available", AnimationClip().Event(0.1s, [this] { ++Nudges; }), "idle");
  }
  void AfterFlyArrived(RewardsCollection& /*rewards*/, SourceInt progress) override {
    Arrivals.push_back(progress.Total);
  }
};

class EconomyScreenElementTest : public GameTest {
 protected:
  EconomyScreenElementTest() {
    Launch();
    RunFor(1s);
    _system.emplace().OnStart();
    _widget = &UIManager::GetScreen<ViewMainMenu>().GetNode().AddChild<GemWidget>("Gems", {}, *_system);
    // Opened twice, so that a widget that subscribed anew at each opening would report a change
    // twice.
    for (int opening = 0; opening < 2; ++opening) {
      UIManager::ShowScreen<ViewMainMenu>();
      RunFor(0.5s);
    }
  }

  std::optional<GemSystem> _system;
  GemWidget* _widget = nullptr;
};

TEST_F(EconomyScreenElementTest, FollowsEachChangeOnceAndOnlyWhileItsScreenIsOnTop) {
  _system->Gems.Increment(5);
  EXPECT_THAT(_widget->Arrivals, IsEmpty());
  RunFor(2s);
  EXPECT_EQ(_widget->Text->Text(), "5");

  UIManager::ShowScreen<PopupOptions>();
  RunFor(0.5s);
  // Goes unreported under the popup, but the amount still grows: the next arrival is 5 + 1 + 2 =
  // 8, with no 6 before it.
  _system->Gems.Increment(1, true);
  UIManager::GetScreen<PopupOptions>().TriggerHide();
  RunFor(0.5s);
  _system->Gems.Increment(2, true);
  EXPECT_THAT(_widget->Arrivals, ElementsAre(5, 8));
}

TEST_F(EconomyScreenElementTest, TheBadgeKeepsItsBeatUntilItIsSwitchedOff) {
  _widget->SwitchNotification(true);
  RunFor(2s);
  // Switching on what is already on must not start another beat beside the first.
  _widget->SwitchNotification(true);
  RunFor(2s);
  EXPECT_EQ(_widget->Nudges, 1);
  RunFor(2s);
  _widget->SwitchNotification(false);
  RunFor(5s);
  EXPECT_EQ(_widget->Nudges, 2);
}

}  // namespace
}  // namespace Vaskel
