/*
 * Plays the progress made since the last visit on the home view's bar. Enabling it shows the
 * stored standing, and each OnStateChanged of the chapter system starts CatchUp afresh. That fills
 * the bar, claims a chest and empties the bar for each chapter passed, then moves on to the
 * current step. At its end it sets VisualUpdatesFinished, which the chapter system waits for.
 */
#include "features/chapters/chapter_reward_home_button.h"

#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "features/chapters/chapter_bar.h"
#include "features/chapters/chapter_reward_system.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kFillTime = 0.3s;
constexpr Seconds kEmptyTime = 0.1s;
constexpr Vec3 kPunch{0.2f, 0.6f, 1};
constexpr Seconds kPunchTime = 0.3s;
constexpr int kPunchVibrato = 2;

}  // namespace

void ChapterRewardHomeButton::OnBuild() {
  _scaleHolder = &kit::Group(kit::BareButton(*this, "OnChapterClick", Fill()), "ScaleHolder");
  const ChapterBar::Parts bar = ChapterBar::Build(*_scaleHolder);
  _slider = &bar.Slider;
  _chest = &bar.Chest;
  _visualsAnimator = &_chest->GetNode().Add<Animator>().AddState("Idle").AddState(
      "receive", kit::Clips::Poke(_chest->GetNode()), "Idle");
}

void ChapterRewardHomeButton::OnEnable() {
  // A punch that was cut short may have left the holder at another scale.
  _scaleHolder->SetLocalScale(1);
  GameServiceLocator::GetWhenAvailable<ChapterRewardSystem>(this, &ChapterRewardHomeButton::ShowStored);
}

void ChapterRewardHomeButton::OnStart() {
  Get<ChapterRewardSystem>().OnStateChanged.Subscribe(this, [this] {
    // Two runs at once would both move the bar and claim chests.
    _catchingUp.Cancel();
    _catchingUp = CatchUp();
  });
  // No chest may open over a level. What is left is caught up with at the next visit.
  Get<StateMachine>().OnStateAsked.Subscribe(this, [this] { _catchingUp.Cancel(); });
}

void ChapterRewardHomeButton::ShowStored(ChapterRewardSystem& chapters) {
  const ChapterStep last = chapters.GetInfoForPreviousLevelEnd().Last;
  Show0Based(last.TotalSteps, last.CurrentStepNumber, last.NextTotalSteps);
  _chest->SetSprite(Get<GameConfiguration>().ChapterRewardsConfig->RewardsChestSprite);
}

void ChapterRewardHomeButton::Show0Based(int lastTotalSteps, int lastCurrentStepNumber, int nextTotalSteps) {
  // Ten of ten with 15 steps next shows as "0/15".
  if (lastTotalSteps == lastCurrentStepNumber) {
    ShowFullBased(nextTotalSteps, 0);
  } else {
    ShowFullBased(lastTotalSteps, lastCurrentStepNumber);
  }
}

void ChapterRewardHomeButton::ShowFullBased(int lastTotalSteps, int lastCurrentStepNumber) {
  ChapterBar::Show(*_slider, lastCurrentStepNumber, lastTotalSteps);
}

Task<> ChapterRewardHomeButton::CatchUp() {
  auto& chapters = Get<ChapterRewardSystem>();
  // A cancelled run may have left the bar halfway, so each run starts from what is stored.
  ShowStored(chapters);
  ChapterStanding standing = chapters.GetInfoForPreviousLevelEnd();
  while (standing.IsChestDue()) {
    co_await Advance(standing.Last.TotalSteps, standing.Last.TotalSteps);
    // Stored before the claim, so a run broken off during the popup doesn't pay this chest again.
    // The number is the end of the chapter just filled: from level 8 in a chapter ending at 10,
    // the next level's chapter also ends at 10.
    chapters.IntermediateLogChapter(standing.Last.NextChapterLevelNumberToReach);
    co_await chapters.ClaimRewardsFor(standing.Last.ChapterIndex);

    // The tween moves only the bar. ShowStored changes the caption after the wait, once the bar is
    // empty.
    _slider->TweenValue(0, kEmptyTime).SetEase(Ease::OutCubic);
    co_await Delay(kEmptyTime);
    ShowStored(chapters);
    // The stored level has moved on, so this must be read again or the loop would repeat the same
    // chest.
    standing = chapters.GetInfoForPreviousLevelEnd();
  }
  const ChapterStep& current = standing.Current;
  // At a chapter's end there is nothing left to fill, and Show0Based goes straight to the next
  // chapter's empty bar.
  if (!current.EndsChapter()) co_await Advance(current.CurrentStepNumber, current.TotalSteps);
  Show0Based(current.TotalSteps, current.CurrentStepNumber, current.NextTotalSteps);
  // Has to come last: VerifyAndClaimRewards then stores the last finished level as shown.
  chapters.VisualUpdatesFinished = true;
}

Task<> ChapterRewardHomeButton::Advance(int step, int totalSteps) {
  PlayReceive();
  _slider->TweenValue(ChapterBar::Share(step, totalSteps), kFillTime).SetEase(Ease::OutCubic);
  co_await Delay(kFillTime);
  // Sets the exact value and the caption once the fill has had its time, so the number doesn't run
  // ahead of the bar.
  ShowFullBased(totalSteps, step);
}

void ChapterRewardHomeButton::PlayReceive() {
  PlaySound(&SoundCatalogue::UIStarArrive);
  // Finishes a punch still under way, so that the new one doesn't start from a distorted scale.
  _punch.Complete();
  _punch = TweenPunchScale(*_scaleHolder, kPunch, kPunchTime, kPunchVibrato).OnComplete([this] {
    _scaleHolder->SetLocalScale(1);
  });
  _visualsAnimator->SetTrigger("receive");
}

}  // namespace Vaskel
