/*
 * Moves the win screen's bar on by one level. Setup shows the standing before the win, and Animate
 * then fills one more step, changes the caption and punches it, with a punch of the chest if the
 * chapter is complete.
 */
#include "features/chapters/chapter_reward_progress.h"

#include "core/audio/sound_manager.h"
#include "engine/tween/tweens.h"
#include "features/chapters/chapter_bar.h"

namespace Vaskel {
namespace {

constexpr Seconds kFillTime = 0.4s;
constexpr Seconds kSoundDelay = 0.15s;
constexpr float kTextPunch = 0.45f, kChestPunch = 0.35f;
constexpr int kTextVibrato = 2;
constexpr Seconds kTextPunchTime = 0.35s, kChestPunchTime = 0.5s;
constexpr Seconds kChestPunchAt = 1.2s;
constexpr Seconds kCompletedTime = 700ms;

}  // namespace

void ChapterRewardProgress::OnBuild() {
  const ChapterBar::Parts bar = ChapterBar::Build(*this);
  _slider = &bar.Slider;
  _chestIcon = &bar.Chest.GetNode();
}

void ChapterRewardProgress::Setup(int forStage, int totalStages) {
  ChapterBar::Show(*_slider, forStage, totalStages);
}

// forStage is the step before the win: 2 of 10 fills from 0.2 to 0.3, and the caption then turns
// to "3/10".
Task<bool> ChapterRewardProgress::Animate(int forStage, int totalStages, bool completed) {
  const Sequence sequence(*this);
  sequence
      .Append(
          _slider->TweenValue(ChapterBar::Share(forStage + 1, totalStages), kFillTime).SetEase(Ease::InCubic))
      .AppendCallback([=, this] { Setup(forStage + 1, totalStages); })
      .Append(TweenPunchScale(_slider->Caption().GetNode(), Vec3(kTextPunch), kTextPunchTime, kTextVibrato));
  // Insert places the punch at a fixed time from the sequence's start, well after the caption's
  // punch ends at 0.4 + 0.35 = 0.75 s.
  if (completed)
    sequence.Insert(kChestPunchAt, TweenPunchScale(*_chestIcon, Vec3(kChestPunch), kChestPunchTime));
  PlaySound(&SoundCatalogue::BarFill, kSoundDelay);
  // These waits are counted apart from the sequence. The caller goes on after 0.4 s, or after 1.1
  // s for a completed chapter.
  co_await Delay(kFillTime);
  if (completed) co_await Delay(kCompletedTime);
  co_return completed;
}

}  // namespace Vaskel
