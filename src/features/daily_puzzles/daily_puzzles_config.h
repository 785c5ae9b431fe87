// The daily puzzles' tuning: when they open, their stages, and the month's chests.
#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/economy_item_amount.h"
#include "features/daily_puzzles/schedule/daily_puzzles_sections_db.h"

namespace pluck {
struct Sprite;
}

namespace Vaskel {

class SymbolsDBScriptableObject;

// A chest that the player earns by completing so many days of one month.
struct DailyPuzzlesStageInfo {
  const Sprite* ChestSprite = nullptr;
  const Sprite* ChestOpenSprite = nullptr;
  int DaysToComplete = 0;
  std::vector<RemoteConfigEconomyAmount> Rewards;
};

class DailyPuzzlesConfigScriptableObject {
 public:
  // The symbols and the level table must have been read.
  static std::shared_ptr<DailyPuzzlesConfigScriptableObject> Read(const Json& json,
                                                                  const ContentReader& content);

  bool DailyPuzzlesIsAvailable() const;

  DailyPuzzlesSectionsDBScriptableObject SectionsPools;
  const SymbolsDBScriptableObject* SymbolsDBDailyChallenge = nullptr;
  int StartingLevelNumber = 30;
  int OfferButtonEveryLevels = 5;
  // At least two, by rising days.
  std::vector<DailyPuzzlesStageInfo> RewardsByStage;
};

}  // namespace Vaskel
