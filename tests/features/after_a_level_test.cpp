/*
 * Moves the player to chosen levels and checks the chapter bar's caption, rewards and timing at
 * the end of each. One bar serves all cases, so its animation has to finish before the next case
 * sets it up.
 */
#include "engine/ui/label.h"
#include "features/chapters/chapter_reward_config.h"
#include "features/chapters/chapter_reward_progress.h"
#include "features/chapters/chapter_rewards_config_so.h"
#include "support/level_test.h"
#include "ui/kit/readouts.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using AfterALevel = LevelTest;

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
    // Lets a full bar finish lingering.
    RunFor(1.2s);
  }
}

}  // namespace
}  // namespace Vaskel
