// Where the chapters end, and what each one's chest holds. They go on for ever after the table's last row.
#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/economy_item_amount.h"
#include "features/chapters/chapter_rewards_config_so.h"

namespace Vaskel {

struct ChapterRewardEntry {
  // The level that ends the chapter.
  int LevelNumber = 0;
  const Sprite* Backgound = nullptr;
  std::vector<EconomyItemAmount> Rewards;
};

struct Chapter {
  const ChapterRewardEntry* Reward = nullptr;
  int Index = 0;
  // Its last level, and that of the chapter before it.
  int LevelNumberToReach = 0, LevelNumberToReachBefore = 0;

  int TotalSteps() const { return LevelNumberToReach - LevelNumberToReachBefore; }
};

// Where a finished level lies in its chapter.
struct ChapterStep {
  const ChapterRewardEntry* Reward = nullptr;
  int ChapterIndex = 0;
  int CurrentStepNumber = 0, TotalSteps = 0;
  // Of the chapter of the level after it.
  int NextTotalSteps = 0, NextChapterLevelNumberToReach = 0;

  bool EndsChapter() const { return CurrentStepNumber == TotalSteps; }
};

class ChapterRewardConfigScriptableObject {
 public:
  // Up to here the chapters' arithmetic can't overflow.
  static constexpr int kHighestLevelNumber = 1'000'000'000;

  static std::shared_ptr<ChapterRewardConfigScriptableObject> Read(const Json& json,
                                                                   const ContentReader& content);

  Chapter GetRewardForLevel(int levelNumber) const;
  ChapterStep GetInfoForLevelEnd(int levelNumber) const;
  // The table's rows take turns.
  const ChapterRewardEntry& GetRewardForChapter(int chapterIndex) const;

  // Before the first chapter.
  const Sprite* DefaultBackground = nullptr;
  const Sprite* RewardsChestSprite = nullptr;
  const Sprite* RewardsChestOpenSprite = nullptr;
  std::shared_ptr<ChapterRewardsConfigSO> EndOfLevelRewards;

 private:
  std::vector<ChapterRewardEntry> _rewards;
  int _laterRepeatEveryLevels = 20;
};

}  // namespace Vaskel
