#include "engine/ui/label.h"
#include "features/chapters/chapter_reward_config.h"
#include "features/chapters/chapter_reward_progress.h"
#include "features/chapters/chapter_rewards_config_so.h"
#include "features/dice/dice_game_manager.h"
#include "features/dice/feature_dice_system.h"
#include "features/dice/popup_feature_dice_reward_open.h"
#include "features/dice/screen_feature_dice.h"
#include "support/level_test.h"
#include "ui/kit/readouts.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using AfterALevel = LevelTest;

TEST_F(AfterALevel, GoingStraightOnOffersTheDieOnItsTurnsAndWaitsForIt) {
  _adjustConfig = [](GameConfiguration& config) {
    ShrinkLevels(config, 1);
    config.FeatureDiceConfig->StartingLevelNumber = 9;
    config.FeatureDiceConfig->OfferEveryLevels = 3;
    config.FeatureDiceConfig->OfferInSession = 2;
  };
  StartLevel(9);
  auto& dice = UIManager::GetScreen<ScreenFeatureDice>();
  const auto winAndGoOn = [&] {
    WinLevel();
    RunFor(4s);
    Levels().EndLevelGoToNext();
    RunFor(1s);
  };

  // One throw ends the offer, although an ad could pay for another.
  winAndGoOn();
  ASSERT_TRUE(dice.IsOpen());
  Get<DiceGameManager>().Launch();
  auto& prize = UIManager::GetScreen<PopupFeatureDiceRewardOpen>();
  ASSERT_TRUE(RunUntil([&] { return prize.IsOpen(); }));
  RunFor(1s);
  EXPECT_EQ(Player().GetLevelNumber(), 9);
  prize.OnClaimPress();
  RunUntilPlaying();
  EXPECT_EQ(Player().GetLevelNumber(), 10);

  _ports.Clock.Advance(7h);
  winAndGoOn();
  EXPECT_FALSE(dice.IsOpen());
  RunUntilPlaying();

  winAndGoOn();
  ASSERT_TRUE(dice.IsOpen());
  dice.TriggerHide();
  ASSERT_TRUE(RunUntil([] { return Player().GetLevelNumber() == 12; }));
  EXPECT_FALSE(Get<FeatureDiceSystem>().CheckAndShowOffer().IsRunning()) << "A third offer in one run";
}

TEST_F(AfterALevel, TheChapterBarCountsFiveLevelsAtFirstAndTenLater) {
  Launch();
  const struct {
    int LevelIndex;
    const char* Caption;
    std::size_t Rewards;
  } kCases[] = {{3, "4/5", 0}, {9, "5/5", 1}, {14, "5/10", 0}, {19, "10/10", 2}};
  auto& bar =
      Get<UIManager>().OnTopCanvas().AddChild<ChapterRewardProgress>("Chapter", Centered({}, {700, 140}));
  const Label& caption = bar.GetNode().GetComponentInChildren<kit::BarWidget>()->Caption();

  for (const auto& [levelIndex, text, rewards] : kCases) {
    Player().LevelIndexData.Set(levelIndex);
    const auto info = Config().ChapterRewardsConfig->EndOfLevelRewards->GetInfoForCurrentLevelEnd();
    EXPECT_EQ(info.Rewards.Items().size(), rewards) << text;

    bar.Setup(info.CurrentStageIndex, info.TotalStages);
    const Task<bool> moving = bar.Animate(info.CurrentStageIndex, info.TotalStages, info.StageCompleted);
    RunFor(0.6s);
    EXPECT_EQ(caption.Text(), text);
    EXPECT_EQ(moving.IsRunning(), rewards > 0) << "Only a full bar lingers: " << text;
    RunFor(1.2s);
  }
}

}  // namespace
}  // namespace Vaskel
