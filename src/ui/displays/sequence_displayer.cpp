/*
 * Hides the five parts and puts their appearances on one timeline, where fixed start times, and
 * not the end of the previous part, decide when each begins. The last starts at 1.8 s and grows
 * for 0.3 s, so onFinish runs after 2.1 s.
 */
#include "ui/displays/sequence_displayer.h"

#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

constexpr Seconds kCollectableStartAt = 0.3s, kArrow1StartAt = 0.85s, kTargetsStartAt = 0.85s;
constexpr Seconds kArrow2StartAt = 1.6s, kRewardStartAt = 1.8s;
constexpr Seconds kPictureGrowTime = 0.1s, kArrowGrowTime = 0.2s, kRewardGrowTime = 0.3s;

}  // namespace

void SequenceDisplayer::Play(std::function<void()> onFinish) {
  _seq.Kill();
  _seq = Sequence(*this);
  Reveal(_parts.CollectableHolder, kCollectableStartAt, kPictureGrowTime);
  Reveal(_parts.Arrow1, kArrow1StartAt, kArrowGrowTime);
  Reveal(_parts.TargetsHolder, kTargetsStartAt, kPictureGrowTime);
  Reveal(_parts.Arrow2, kArrow2StartAt, kArrowGrowTime);
  Reveal(_parts.RewardHolder, kRewardStartAt, kRewardGrowTime);
  _seq.OnComplete(std::move(onFinish));
}

void SequenceDisplayer::Reveal(Node& part, Seconds startAt, Seconds duration) const {
  // Runs as soon as Play is called, so a replay starts with the parts hidden.
  part.SetActive(false).SetLocalScale(0);
  _seq.InsertCallback(startAt, [&part] { part.SetActive(true); })
      .Insert(startAt, TweenScale(part, 1, duration).SetEase(Ease::OutBack));
}

}  // namespace Vaskel
