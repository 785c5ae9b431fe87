/*
 * Reads the chapter table and works out which chapter a level belongs to. Levels within the table
 * use its rows; beyond the last row, chapters of one fixed length follow, and the rows' rewards
 * are used again in turn. GetInfoForLevelEnd builds on two such lookups, for a level and the one
 * after it.
 */
#include "features/chapters/chapter_reward_config.h"

#include "core/config/content_reader.h"

namespace Vaskel {
namespace {

constexpr int kLongestChapter = 10'000;

}  // namespace

std::shared_ptr<ChapterRewardConfigScriptableObject> ChapterRewardConfigScriptableObject::Read(
    const Json& json, const ContentReader& content) {
  json.Only({"chest", "openChest", "defaultBackground", "laterRepeatEveryLevels", "chapters", "endOfLevel"});
  const SpriteAtlas& sprites = content.GetAssets().Sprites;
  auto config = std::make_shared<ChapterRewardConfigScriptableObject>();
  config->RewardsChestSprite = &sprites.Read(json["chest"]);
  config->RewardsChestOpenSprite = &sprites.Read(json["openChest"]);
  config->DefaultBackground = &sprites.Read(json["defaultBackground"]);
  config->EndOfLevelRewards = ChapterRewardsConfigSO::Read(json["endOfLevel"], content);
  // The lower bound of 1 matters, because GetRewardForLevel divides by this.
  config->_laterRepeatEveryLevels = json["laterRepeatEveryLevels"].Int(1, kLongestChapter);

  int end = 0;
  for (const Json& row : json["chapters"].Items(1)) {
    row.Only({"levelNumber", "background", "rewards"});
    // Each row must end after the one before it. GetRewardForLevel relies on that order to stop at
    // the first row that reaches the level.
    end = row["levelNumber"].Int(end + 1, end + kLongestChapter);
    const auto background = row.Find("background");
    ChapterRewardEntry entry{end, background ? &sprites.Read(*background) : config->DefaultBackground, {}};
    for (const Json& reward : row["rewards"].Items(1)) {
      entry.Rewards.push_back(EconomyItemAmount::Read(reward, content));
    }
    config->_rewards.push_back(std::move(entry));
  }
  return config;
}

Chapter ChapterRewardConfigScriptableObject::GetRewardForLevel(int levelNumber) const {
  int index = 0, before = 0;
  for (const ChapterRewardEntry& row : _rewards) {
    if (row.LevelNumber >= levelNumber) return {&row, index, row.LevelNumber, before};
    before = row.LevelNumber;
    ++index;
  }
  // With rows ending at 10 and 25 and a repeat of 20, level 50 gives (50 - 25 - 1) / 20 = 1
  // repeat, so chapter index 3 runs from 45 to 65. Subtracting 1 keeps level 45 in the chapter
  // that it ends.
  const int repeats = (levelNumber - before - 1) / _laterRepeatEveryLevels;
  index += repeats;
  before += repeats * _laterRepeatEveryLevels;
  // Index counts on past the table, so for a repeated chapter the row's own LevelNumber isn't its
  // end. Use LevelNumberToReach instead.
  return {&GetRewardForChapter(index), index, before + _laterRepeatEveryLevels, before};
}

ChapterStep ChapterRewardConfigScriptableObject::GetInfoForLevelEnd(int levelNumber) const {
  const Chapter chapter = GetRewardForLevel(levelNumber);
  // Differs from the level's own chapter only at a chapter's end. With rows ending at 10 and 25,
  // level 10 is step 10 of 10, with 15 steps next.
  const Chapter next = GetRewardForLevel(levelNumber + 1);
  return {.Reward = chapter.Reward,
          .ChapterIndex = chapter.Index,
          .CurrentStepNumber = levelNumber - chapter.LevelNumberToReachBefore,
          .TotalSteps = chapter.TotalSteps(),
          .NextTotalSteps = next.TotalSteps(),
          .NextChapterLevelNumberToReach = next.LevelNumberToReach};
}

const ChapterRewardEntry& ChapterRewardConfigScriptableObject::GetRewardForChapter(int chapterIndex) const {
  // With two rows, chapter index 3 takes row 1. The table must not be empty.
  return _rewards[static_cast<std::size_t>(chapterIndex) % _rewards.size()];
}

}  // namespace Vaskel
