/*
 * Plays tweens by putting each at a point in time: a pass adds the frame's time to Elapsed and
 * seeks there. Seek deals with delay, start, loops and end, while Show eases the position, writes
 * the value and seeks the children, so nested sequences take the same path. Any callback may stop
 * the tween it belongs to, which is why activity is tested again after them. Stopped tweens are
 * released and dropped at the end of a pass.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/base/log.h"

namespace pluck {
namespace {

constexpr float kTolerance = kTimeTolerance.count();

float Eased(const Easing& easing, float t) {
  if (const auto* curve = std::get_if<Curve>(&easing)) return curve->Evaluate(t * curve->EndTime());
  return Evaluate(std::get<Ease>(easing), t);
}

// A copy is called, since a callback may replace itself.
void Call(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace

float TweenState::Length() const {
  return Plays == kLoopForever ? std::numeric_limits<float>::infinity()
                               : Duration * static_cast<float>(Plays);
}

void TweenState::Seek(float time) {
  if (!IsActive()) return;
  time -= Delay;
  if (time < -kTolerance) return Rewind();
  const bool atEnd = time >= Length() - kTolerance;
  // A sequence goes on seeking children that are past their end. Leaving here keeps them from
  // completing twice or writing over a later tween's value.
  if (atEnd && AtEnd) return;
  AtEnd = atEnd;
  if (!std::exchange(Started, true)) {
    Call(OnStart);
    // Apply survives a rewind, so a repeated play starts from the value read the first time.
    if (Begin && !Apply && IsActive()) Apply = Begin();
  }

  // With a Duration of 2 and three plays, time 4.5 is play 2 at position 0.25. The end is play 2
  // at position 1, not the start of a play 3.
  const int play = atEnd ? Plays - 1 : (Duration > 0 ? static_cast<int>(std::max(time, 0.0f) / Duration) : 0);
  const auto backwards = [this](int index) { return Loop == LoopType::Yoyo && index % 2 == 1; };
  if (play > Play && !Entries.empty()) {
    // A sequence finishes one play before the next, so that no callback is jumped over.
    Show(backwards(Play) ? 0 : 1);
    if (Loop == LoopType::Restart) {
      // Last to first, so that where children share a value, the earliest one's start value is
      // what remains.
      for (const Entry& entry : std::views::reverse(Entries)) entry.Child->Rewind();
      Shown = 0;
    }
  }
  Play = play;
  const float position = atEnd || Duration <= 0 ? 1 : Clamp01(time / Duration - static_cast<float>(play));
  Show(backwards(play) ? 1 - position : position);

  if (IsActive() && OnUpdate) OnUpdate();
  if (atEnd && IsActive()) {
    // A nested tween isn't stopped, since its sequence may loop and play it again.
    Stopped = !Nested;
    Call(OnComplete);
  }
}

void TweenState::Show(float position) {
  if (!IsActive()) return;
  const float progress = Eased(Easing, position);
  if (Apply) Apply(progress);

  // Where two tweens write one value, the one that time reaches last must write last.
  const bool forwards = progress >= std::exchange(Shown, progress);
  for (std::size_t i = 0; i < Entries.size() && IsActive(); ++i) {
    // Copied, since a child's callback may insert into this sequence and move its entries.
    const Entry entry = Entries[forwards ? i : Entries.size() - 1 - i];
    // The child's own time: half of a 4 s sequence is 2, so a child placed at 1.5 is sought at
    // 0.5.
    entry.Child->Seek(progress * Duration - entry.At);
  }
}

void TweenState::Rewind() {
  if (!IsActive() || !std::exchange(Started, false)) return;
  for (const Entry& entry : std::views::reverse(Entries)) entry.Child->Rewind();
  if (Apply) Apply(0);
  AtEnd = false;
  Play = 0;
  Shown = 0;
}

void TweenState::Release() {
  Stopped = true;
  for (const Entry& entry : std::exchange(Entries, {})) entry.Child->Release();
  Begin = nullptr;
  Apply = nullptr;
  OnStart = OnUpdate = OnComplete = nullptr;
}

TweenRunner::~TweenRunner() {
  for (const auto& tween : _tweens) tween->Release();
}

void TweenRunner::Advance() {
  const Seconds scaled = Time::Delta();
  const Seconds unscaled = Time::UnscaledDelta();
  // Tweens made by the callbacks wait for the next pass.
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    // Callbacks may add tweens and so reallocate the vector, but the state that this refers to
    // stays where it is.
    TweenState& tween = *_tweens[i];
    if (tween.Nested) continue;
    tween.Elapsed += (tween.Unscaled ? unscaled : scaled).count();
    try {
      tween.Seek(static_cast<float>(tween.Elapsed));
    } catch (...) {
      tween.Stopped = true;
      Log::Fault(std::current_exception());
    }
  }
  // Release sets Stopped, so tweens whose target has died are erased by the same test. Nested ones
  // leave the list unreleased, as their sequence still plays them.
  std::erase_if(_tweens, [](const std::shared_ptr<TweenState>& tween) {
    if (!tween->Nested && !tween->IsActive()) tween->Release();
    return tween->Nested || tween->Stopped;
  });
}

void TweenRunner::Kill(const Object& target) {
  for (const auto& tween : _tweens) {
    // Only marks them, which leaves the list intact when a callback calls this in the middle of a
    // pass.
    if (tween->Target == &target && !tween->Nested) tween->Stopped = true;
  }
}

std::size_t TweenRunner::LiveTweens() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(_tweens, [](const auto& tween) { return tween->IsActive() && !tween->Nested; }));
}

}  // namespace pluck
