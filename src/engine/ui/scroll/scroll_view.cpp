/*
 * Scrolls the content by a single number, _offset, which dragging, gliding, springing back and
 * tweens all change through Move. While a finger is down, Drag moves the content and keeps a
 * smoothed velocity. After the release, OnUpdate lets that velocity die away and draws the content
 * back within its ends. HaltFor stops both tween and glide, so a press or a jump starts from rest.
 */
#include "engine/ui/scroll/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/mask.h"

namespace pluck {
namespace {

// In units: how far a finger on a button moves before it is taken to scroll, and how far past an end it can
// pull.
constexpr float kDragThreshold = 28;
constexpr float kLongestPull = 320;
// In units a second. A touch on a list that glides faster than kCatchSpeed only stops it.
constexpr float kRestSpeed = 12;
constexpr float kCatchSpeed = 300;
constexpr float kTopSpeed = 9000;
// Rates of exponential decay, for each second.
constexpr float kGlideFriction = 2.6f;
constexpr float kOvershootFriction = 32;
constexpr float kSpringRate = 13;
constexpr float kVelocityMemory = 28;
constexpr float kSnapDistance = 0.5f;

// The share that is left after this frame. Being exponential, it comes to the same over two frames
// of 1/60 second as over one of 1/30.
float Decay(float rate) {
  return std::exp(-rate * Time::UnscaledDelta().count());
}

}  // namespace

void ScrollView::OnBuild() {
  GetNode().Add<Mask>();
  const Placement top{Anchor::TopLeft, Anchor::TopRight, Anchor::Top};
  const Placement left{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left};
  _content = &GetNode().AddChild("Content", _axis == Axis::Vertical ? top : left);
}

float ScrollView::MaxOffset() const {
  return std::max(_content->Size()[Along(_axis)] - ViewLength(), 0.0f);
}

void ScrollView::SetOffset(float offset) {
  Move(HaltFor(offset));
}

Tween ScrollView::ScrollTo(float offset, Seconds duration, Ease ease) {
  const float target = HaltFor(offset);
  _scroll = TweenFloat(*this, _offset, target, duration, [this](float value) { Move(value); }).SetEase(ease);
  return _scroll;
}

bool ScrollView::Steals(const Finger& finger) const {
  if (std::abs(_velocity) > kCatchSpeed) return true;
  const Vec2 moved = ToLocal(finger.Position) - ToLocal(finger.StartPosition);
  return std::abs(moved[Along(_axis)]) > kDragThreshold;
}

void ScrollView::OnPress(const Finger& finger) {
  // The clamped result is ignored, so a list caught past its end stays under the finger instead of
  // jumping back.
  HaltFor(_offset);
  _held = true;
  _fingerPosition = finger.LastPosition;
}

void ScrollView::OnHold(const Finger& finger, bool /*inside*/) {
  Drag(finger);
}

void ScrollView::OnRelease(const Finger& finger, bool /*tapped*/) {
  // A drag without movement would blend a speed of zero into the velocity and weaken the glide.
  if (finger.Position != _fingerPosition && IsActiveAndEnabled()) Drag(finger);
  _held = false;
}

void ScrollView::OnUpdate() {
  if (_held || _scroll.IsActive() || (_velocity == 0 && Overshoot(_offset) == 0)) return;
  _velocity *= Decay(Overshoot(_offset) == 0 ? kGlideFriction : kOvershootFriction);
  if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
  const float glided = _offset + _velocity * Time::UnscaledDelta().count();
  const float inside = std::clamp(glided, 0.0f, MaxOffset());
  // What lies past an end shrinks each frame: at 1/60 second, 100 becomes about 81. It would never
  // quite reach zero, hence the snap below.
  const float beyond = std::clamp(glided - inside, -kLongestPull, kLongestPull) * Decay(kSpringRate);
  Move(std::abs(beyond) < kSnapDistance ? inside : inside + beyond);
}

float ScrollView::HaltFor(float offset) {
  _scroll.Kill();
  _velocity = 0;
  // The content's length may be out of date until its layout has run, and MaxOffset depends on it.
  if (auto* layout = _content->GetComponent<LayoutGroup>()) layout->Arrange();
  return std::clamp(offset, 0.0f, MaxOffset());
}

float ScrollView::Overshoot(float offset) const {
  return offset - std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::Drag(const Finger& finger) {
  const Vec2 moved = ToLocal(finger.Position) - ToLocal(std::exchange(_fingerPosition, finger.Position));
  // Dragging up by 10 raises a vertical offset by 10; dragging right by 10 lowers a horizontal one
  // by 10.
  const float step = -Onward(_axis) * moved[Along(_axis)];
  float target = _offset + step;

  // Past an end, the further it is pulled the less it gives.
  if (const float beyond = Overshoot(target); beyond * step > 0) {
    const float pulled = Overshoot(_offset) * step > 0 ? std::abs(Overshoot(_offset)) : 0;
    // Pulling 100 on from the end itself leaves 320 * exp(-100 / 640), about 274, so the content
    // moves only 46 past it. Many small steps lead to the same place as one large one, and the
    // pull can't pass kLongestPull.
    const float slack = (kLongestPull - pulled) * std::exp((pulled - std::abs(beyond)) / (2 * kLongestPull));
    target += std::copysign(kLongestPull - slack, step) - beyond;
  }
  if (const float elapsed = Time::UnscaledDelta().count(); elapsed > 0) {
    const float speed = std::clamp((target - _offset) / elapsed, -kTopSpeed, kTopSpeed);
    // Old velocity keeps the decayed share, which evens out a jerky finger: at 1/60 second, the
    // new speed counts for about 37%.
    _velocity = Lerp(speed, _velocity, Decay(kVelocityMemory));
  }
  Move(target);
}

void ScrollView::Move(float offset) {
  if (std::exchange(_offset, offset) == offset) return;
  Vec2 position(0);
  position[Along(_axis)] = -Onward(_axis) * offset;
  _content->SetAnchoredPosition(position);
  OnScrolled.Invoke();
}

}  // namespace pluck
