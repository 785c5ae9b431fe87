/*
 * Works out where the player stands in the win screen's chapter bar and what the end of a level
 * pays. Read takes the rewards from JSON, and GetInfoForCurrentLevelEnd combines them with the
 * saved level index.
 */
#include "features/chapters/chapter_rewards_config_so.h"

#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "engine/base/random.h"
#include "engine/content/json.h"

namespace Vaskel {
namespace {

constexpr int kEarlyLevels = 10;
constexpr int kEarlyChapterLength = 5, kChapterLength = 10;

}  // namespace

std::shared_ptr<ChapterRewardsConfigSO> ChapterRewardsConfigSO::Read(const Json& json,
                                                                     const ContentReader& content) {
  json.Only({"firstChapter", "everyChapter", "randomPool"});
  std::vector<EconomyItemAmount> pool;
  for (const Json& reward : json["randomPool"].Items(1))
    pool.push_back(EconomyItemAmount::Read(reward, content));
  return std::make_shared<ChapterRewardsConfigSO>(EconomyItemAmount::Read(json["firstChapter"], content),
                                                  EconomyItemAmount::Read(json["everyChapter"], content),
                                                  std::move(pool));
}

ChapterRewardsConfigSO::LevelEndInfo ChapterRewardsConfigSO::GetInfoForCurrentLevelEnd() const {
  const int levelIndex = Get<PlayerData>().LevelIndexData.Value();
  const bool isEarly = levelIndex < kEarlyLevels;
  LevelEndInfo info;
  info.TotalStages = isEarly ? kEarlyChapterLength : kChapterLength;
  // Ten is a multiple of both lengths, so the plain remainder stays right across the switch: index
  // 9 is stage 4 of 5 and completes, index 10 is stage 0 of 10, and index 19 completes again.
  info.CurrentStageIndex = levelIndex % info.TotalStages;
  info.StageCompleted = info.CurrentStageIndex + 1 == info.TotalStages;
  if (!info.StageCompleted) return info;
  // Both early chapters, which end at index 4 and index 9, pay _firstChapterReward.
  info.Rewards.Append(isEarly ? _firstChapterReward : _rewardEveryChapter);
  // Drawn anew on each call, so asking twice for the same level may give different rewards.
  if (!isEarly) info.Rewards.Append(Random().Pick(_randomPool));
  return info;
}

}  // namespace Vaskel
