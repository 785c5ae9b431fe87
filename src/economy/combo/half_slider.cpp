/*
 * Shows the time left as the length of a fill. SetDuration sets a goal, and OnLateUpdate glides to
 * it within 0.2 s.
 */
#include "economy/combo/half_slider.h"

#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kGlideTime = 0.2s;
// The fill's inner end reaches this far back under the badge, so that it is never squeezed.
constexpr float kHiddenLength = 44;

}  // namespace

void HalfSlider::OnBuild() {
  _fillImage = &kit::Capsule(*this, Fill(), "ui/bar_fill_pink");
  Image& sheen = kit::Picture(*_fillImage, Fill(), "shapes/rounded_24", kWhite.WithAlpha(0));
  _sheenAnimation = &sheen.GetNode().Add<Animation>(
      AnimationClip().Animate(Channel::Alpha, {{0, 0}, {0.08f, 0.85f}, {0.45f, 0}}));
  Show(0);
}

void HalfSlider::SetDuration(Seconds durationLeft, Seconds levelDuration, bool animated,
                             const Sprite* faceTexture, bool showGainFx) {
  // Starts from what is shown now, so a new goal in the middle of a glide causes no jump.
  _from = _value;
  _to = Clamp01(durationLeft / levelDuration);
  _glideLeft = animated ? kGlideTime : 0s;
  if (!animated) Show(_to);
  if (faceTexture) _fillImage->SetSprite(faceTexture);
  if (showGainFx) {
    // Stopped first so that a sheen still running starts over.
    _sheenAnimation->Stop();
    _sheenAnimation->Play();
  }
}

void HalfSlider::OnLateUpdate() {
  if (_glideLeft <= 0s) return;
  _glideLeft -= Time::Delta();
  const float left = Clamp01(_glideLeft / kGlideTime);
  // Fast at first, then slowing: halfway through the time, 0.5 squared leaves a quarter of the
  // distance. At 0 it lands exactly on the goal.
  Show(Lerp(_to, _from, left * left));
}

void HalfSlider::Show(float value) {
  _value = value;
  // The extra 44 units, shifted back by 22, all lie behind the start, so the outer end stays at
  // `value`.
  _fillImage->GetNode().Place({.AnchorMin = Anchor::BottomLeft,
                               .AnchorMax = {value, 1},
                               .Position = {-kHiddenLength / 2, 0},
                               .Size = {kHiddenLength, 0}});
}

}  // namespace Vaskel
