/*
 * Keeps the last level whose progress the player has been shown, and compares it with the last one
 * finished. When they differ, VerifyAndClaimRewards raises OnStateChanged and waits while the
 * listener plays the progress. The listener calls back to claim each chest and to store each
 * chapter passed, so an interrupted run resumes from the last chapter stored.
 */
#include "features/chapters/chapter_reward_system.h"

#include <algorithm>

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/reward_popups/popup_generic_rewards.h"
#include "engine/localization/localization.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

// In levels.
constexpr int kLongestBacklog = 1000;

// Saved numbers may be damaged, and the chapter arithmetic holds only within this range.
int Sane(int levelNumber) {
  return std::clamp(levelNumber, 0, ChapterRewardConfigScriptableObject::kHighestLevelNumber);
}

int LastFinishedLevel() {
  return Sane(Get<PlayerData>().LevelIndexData.Value());
}

}  // namespace

void ChapterRewardSystem::Register() {
  GameServiceLocator::Register(*this);
  _config = Get<GameConfiguration>().ChapterRewardsConfig.get();
  _lastLevelNumberDisplayed.emplace(SavedKeys::ChapterLastLevelShown, PlayerInt(SavedKeys::LevelIndex, 0));
  // The default moves on with the player, so unsaved it would skip the chapters of a run without a visit
  // home.
  _lastLevelNumberDisplayed->Set(LastDisplayed());
  SkipLongBacklog(Sane(PlayerInt(SavedKeys::LevelIndex, 0)));
}

// Only damaged data, or a jump from the developer console, is so far behind, and its chests would keep the
// player from ever playing again.
void ChapterRewardSystem::SkipLongBacklog(int finished) {
  // With level 1500 finished and 400 shown, the gap of 1100 is too long: 1500 is stored and the
  // chests between are skipped. A gap of exactly 1000 is still played.
  if (finished - LastDisplayed() > kLongestBacklog) _lastLevelNumberDisplayed->Set(finished);
}

int ChapterRewardSystem::LastDisplayed() const {
  return Sane(_lastLevelNumberDisplayed->Value());
}

ChapterStanding ChapterRewardSystem::GetInfoForPreviousLevelEnd() const {
  ChapterStep last = _config->GetInfoForLevelEnd(LastDisplayed());
  // A finished chapter is handed out as the start of the next. With chapters ending at 10 and 25,
  // a shown level of 10 becomes step 0 of 15 in chapter index 1.
  if (last.EndsChapter()) {
    last.CurrentStepNumber = 0;
    last.TotalSteps = last.NextTotalSteps;
    ++last.ChapterIndex;
  }
  return {last, _config->GetInfoForLevelEnd(LastFinishedLevel()), LastDisplayed()};
}

Task<> ChapterRewardSystem::VerifyAndClaimRewards(CancellationToken token) {
  if (LastFinishedLevel() == LastDisplayed()) co_return;
  SkipLongBacklog(LastFinishedLevel());
  // Lowered before the signal, so that a listener which finishes at once isn't missed.
  VisualUpdatesFinished = false;
  OnStateChanged.Invoke();
  co_await WaitUntil([this, token] { return token.IsCanceled() || VisualUpdatesFinished; });
  // After a cancellation only the chapters stored by IntermediateLogChapter count as shown, and
  // the rest is played next time.
  if (!token.IsCanceled()) _lastLevelNumberDisplayed->Set(LastFinishedLevel());
}

Task<> ChapterRewardSystem::ClaimRewardsFor(int chapterIndex) {
  for (const EconomyItemAmount& reward : _config->GetRewardForChapter(chapterIndex).Rewards) {
    _chest.Append(reward);
  }
  // Waits for the popup's response, so the caller's loop opens the chests one after another.
  co_await UIManager::ShowScreenWithResponse<PopupGenericRewards>([this](PopupGenericRewards& popup) {
    popup.Setup(_chest, Translate(ScriptTerms::Life___Reward::Chapter_title), RewardVisual::Chest,
                {_config->RewardsChestSprite, _config->RewardsChestOpenSprite, {}});
  });
}

void ChapterRewardSystem::IntermediateLogChapter(int chapterLevelNumberToReach) {
  _lastLevelNumberDisplayed->Set(chapterLevelNumberToReach);
}

const Sprite* ChapterRewardSystem::GetBackgroundForLevel(int levelNumber) const {
  // There is no chapter before level 1, but the lookup would answer with the first one's row.
  if (levelNumber < 1) return _config->DefaultBackground;
  return _config->GetRewardForLevel(Sane(levelNumber)).Reward->Backgound;
}

}  // namespace Vaskel
