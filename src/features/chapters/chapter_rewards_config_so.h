// The rewards of the win screen's chapter bar, whose chapters are five levels long at first and then ten.
#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/rewards_collection.h"

namespace Vaskel {

class ChapterRewardsConfigSO {
 public:
  struct LevelEndInfo {
    int TotalStages = 0;
    int CurrentStageIndex = 0;
    bool StageCompleted = false;
    // Empty unless it is completed.
    RewardsCollection Rewards;
  };

  static std::shared_ptr<ChapterRewardsConfigSO> Read(const Json& json, const ContentReader& content);

  ChapterRewardsConfigSO(EconomyItemAmount firstChapterReward, EconomyItemAmount rewardEveryChapter,
                         std::vector<EconomyItemAmount> randomPool)
      : _firstChapterReward(firstChapterReward),
        _rewardEveryChapter(rewardEveryChapter),
        _randomPool(std::move(randomPool)) {}

  LevelEndInfo GetInfoForCurrentLevelEnd() const;

 private:
  EconomyItemAmount _firstChapterReward, _rewardEveryChapter;
  std::vector<EconomyItemAmount> _randomPool;
};

}  // namespace Vaskel
