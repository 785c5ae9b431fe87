// Cuts the levels into chapters, and gives a chest for each one that the player has passed.
#pragma once

#include <optional>

#include "core/saved/saved_values.h"
#include "core/services/late_start_system.h"
#include "core/tools/cancellation_token.h"
#include "economy/rewards/rewards_ledger.h"
#include "features/chapters/chapter_reward_config.h"

namespace Vaskel {

// How far the home bar lags behind the player.
struct ChapterStanding {
  // What the bar showed last. The end of a chapter counts as step 0 of the next.
  ChapterStep Last;
  // The last finished level.
  ChapterStep Current;
  int LastLevelNumberDisplayed = 0;

  // The player has finished Last's chapter.
  bool IsChestDue() const {
    return Current.ChapterIndex + (Current.EndsChapter() ? 1 : 0) > Last.ChapterIndex;
  }
};

class ChapterRewardSystem : public LateStartSystem {
 public:
  void Register() override;

  ChapterStanding GetInfoForPreviousLevelEnd() const;
  // The home sequence's step: has the bar catch up, and waits for it.
  Task<> VerifyAndClaimRewards(CancellationToken token);
  // The chest is owed from the call on, so log its chapter in the same frame. Ends when its popup has closed.
  Task<> ClaimRewardsFor(int chapterIndex);
  void IntermediateLogChapter(int chapterLevelNumberToReach);

  const Sprite* GetBackgroundForLevel(int levelNumber) const;
  const Sprite* GetBackgroundForLastLevel() const { return GetBackgroundForLevel(LastDisplayed() + 1); }

  // The bar must catch up, and set VisualUpdatesFinished when it has.
  Signal<> OnStateChanged;
  bool VisualUpdatesFinished = true;

 private:
  int LastDisplayed() const;
  void SkipLongBacklog(int finished);

  const ChapterRewardConfigScriptableObject* _config = nullptr;
  std::optional<PlayerInt> _lastLevelNumberDisplayed;
  OwedRewards _chest;
};

}  // namespace Vaskel
