/*
 * Fills the win screen from the current game state each time it is shown. The rewards, the chapter
 * and the road have a step each, which hides its section when there is nothing to tell. Tiles and
 * ad doubling share one filter, IsShown, and both work on the pending rewards, which this code
 * doubles but doesn't claim.
 */
#include "economy/end_of_level/screen_end_win.h"

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/flow/game_mode_layer.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/reward_displays/rewards_displayer.h"
#include "economy/rewards/pending_level_rewards.h"
#include "economy/shop/rewarded_offer.h"
#include "features/chapters/chapter_reward_config.h"
#include "features/chapters/chapter_reward_progress.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/road/road_system.h"
#include "features/road/widgets/road_reward_progress.h"
#include "ui/kit/buttons.h"

namespace Vaskel {
namespace {

// The kinds that the screen shows, which are the kinds that its ad doubles.
bool IsShown(const EconomyItemAmount& reward) {
  // Road items, for one, pass neither test: they get no tile and aren't doubled, and ShowRoad
  // reports them instead.
  return reward.IsCoins() || reward.IsPowerUp();
}

}  // namespace

// Tells whether the mode has chapters, not whether a stage was completed; ShowChapter passes that
// on to the animation.
bool ScreenEndWin::HasChapterRewards() const {
  return Get<StateMachine>().GameMode.Value() == GameMode::Classic;
}

bool ScreenEndWin::HasRoadRewards() const {
  return static_cast<bool>(Get<RoadSystem>().GetActiveEventInfo());
}

void ScreenEndWin::OnShowScreen() {
  BaseMenuScreen::OnShowScreen();
  GameModeLayer::Get().SetLevelTitle(*_levelTitle, *_levelTitleDailyPuzzles);
  ShowRewards();
  ShowChapter();
  ShowRoad();
  // After a daily puzzle, the next button leads to the calendar already.
  _buttonDailyChallenge->GetNode().SetActive(
      _stateMachine->GameMode.Value() == GameMode::Classic &&
      Get<GameConfiguration>().DailyPuzzlesConfig->DailyPuzzlesIsAvailable());
}

void ScreenEndWin::ShowRewards() {
  std::vector<RewardsCollection::Entry> shown = Get<PendingLevelRewards>().Earned().Items();
  std::erase_if(shown, [](const auto& reward) { return !IsShown(*reward); });
  // Both tests for emptiness have to come before the list is moved into the displayer. Without a
  // tile there is no offer either, as the ad would have nothing to double.
  _rewardsArea->SetActive(!shown.empty());
  _buttonX2->GetNode().SetActive(!shown.empty() && VaskelManagerProxy::CanOfferDoubling());
  _rewardsDisplayer->Display(std::move(shown),
                             {.PresentFromPosition = GetNode().Position(), .ShowBackFx = true});
}

void ScreenEndWin::ShowChapter() {
  _chapterRewardProgress->SetActive(HasChapterRewards());
  // The stage info is asked for in classic mode alone.
  if (!HasChapterRewards()) return;
  const auto info =
      Get<GameConfiguration>().ChapterRewardsConfig->EndOfLevelRewards->GetInfoForCurrentLevelEnd();
  _chapterRewardProgress->Setup(info.CurrentStageIndex, info.TotalStages);
  _chapterRewardProgress->Animate(info.CurrentStageIndex, info.TotalStages, info.StageCompleted);
}

void ScreenEndWin::ShowRoad() {
  _roadRewardProgress->SetActive(HasRoadRewards());
  if (!HasRoadRewards()) return;
  _roadRewardProgress->Setup();
  // With an event running but no road items earned in this level, the widget is set up and stays
  // still.
  if (const auto items = Get<PendingLevelRewards>().Earned().HasRoadAccItems()) {
    _roadRewardProgress->AnimateAccumulated(Get<RoadSystem>().CollectedStored(), items->Value);
  }
}

void ScreenEndWin::OnClaimX2Press() {
  PlayRewardedOffer(*this, _buttonX2->GetNode(), {_buttonHome, _buttonNext, _buttonDailyChallenge},
                    [this] { OnAdCompleted(); });
}

// The level's rewards double in the frame of the ad's end, tile or none; the tiles only follow.
void ScreenEndWin::OnAdCompleted() {
  // The loop evaluates DoubleEarned once, before its first turn, so the amounts are final when the
  // first tile changes. If nothing was doubled, no tile is touched.
  for (const auto& reward : Get<PendingLevelRewards>().DoubleEarned(IsShown)) {
    _rewardsDisplayer->ShowCurrentAmount(reward);
  }
}

}  // namespace Vaskel
