/*
 * Builds and edits tweens through light handles that share one TweenState with the runner, which
 * does the playing. The constructor registers the state at once, and the setters change it in
 * place and return another handle to it, so chained calls all act on one tween. A sequence is
 * itself a tween whose Entries hold the states of others; once inserted, a child is marked Nested
 * and takes its time from the sequence instead of the runner.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/app_local.h"
#include "engine/tween/tween_runner.h"

namespace pluck {
namespace {

// Takes the tween by value, so the coroutine's frame keeps the state alive even if the caller's
// handle is reassigned or destroyed during the wait.
Task<> AwaitEnd(Tween tween) {
  if (tween.IsActive()) co_await WaitWhile([tween] { return tween.IsActive(); });
}

}  // namespace

Tween::Tween(const Object& target, Seconds duration, std::function<Apply()> begin)
    : _state(std::make_shared<TweenState>()) {
  _state->Target = &target;
  _state->Life = target.Life();
  _state->Duration = std::max(duration.count(), 0.0f);
  _state->Begin = std::move(begin);
  AppLocal<TweenRunner>().Add(_state);
}

Tween Tween::SetEase(Easing easing) const {
  if (IsActive()) _state->Easing = std::move(easing);
  return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
  if (IsActive()) _state->Delay = std::max(delay.count(), 0.0f);
  return *this;
}

Tween Tween::SetLoops(int plays, LoopType type) const {
  if (IsActive()) {
    // kLoopForever is -1, so it has to be tested before the clamp, which would turn it into a
    // single play. A count of 0 becomes 1.
    _state->Plays = plays == kLoopForever ? plays : std::max(plays, 1);
    _state->Loop = type;
  }
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (IsActive()) _state->Unscaled = true;
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  if (IsActive()) _state->OnStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (IsActive()) _state->OnUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (IsActive()) _state->OnComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const {
  return _state && _state->IsActive();
}

Seconds Tween::Duration() const {
  return Seconds(_state ? _state->Length() : 0);
}

void Tween::Kill() const {
  if (_state) _state->Stopped = true;
}

void Tween::Complete() const {
  if (!IsActive()) return;
  // A callback may assign to the field through which this was called.
  const std::shared_ptr<TweenState> state = _state;
  // Seek counts from before the delay, so the delay is added: 0.5 s of delay and three plays of 2
  // s seek to 6.5.
  if (state->Plays != kLoopForever) state->Seek(state->Delay + state->Length());
  state->Stopped = true;
}

void Tween::RewindAndKill() const {
  // A time before the start takes Seek into its rewind branch, which writes nothing if the tween
  // hasn't started.
  if (_state) _state->Seek(-1);
  Kill();
}

Task<> Tween::Finished() const {
  return AwaitEnd(*this);
}

Sequence::Sequence(const Object& owner) : Tween(owner, 0s, nullptr) {
  SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
  if (!IsActive()) return *this;
  // The old end is where the new tween begins. After appending 1 s and then 0.5 s this holds 1, so
  // a following Join also starts at 1, not at 1.5.
  _state->LastAppendedAt = _state->Duration;
  return Join(tween);
}

Sequence Sequence::AppendInterval(Seconds interval) const {
  if (!IsActive()) return *this;
  _state->LastAppendedAt = _state->Duration;
  _state->Duration += std::max(interval.count(), 0.0f);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return AppendInterval(0s).InsertCallback(Seconds(_state ? _state->Duration : 0), std::move(callback));
}

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(Seconds(_state ? _state->LastAppendedAt : 0), tween);
}

Sequence Sequence::Insert(Seconds at, const Tween& tween) const {
  if (!IsActive() || !tween.IsActive()) {
    // A tween handed to a dead sequence is stopped, or it would go on to play by itself.
    tween.Kill();
    return *this;
  }
  TweenState& child = *tween._state;
  if (child.Plays == kLoopForever) throw std::logic_error("An endless tween can't be part of a sequence");
  // From here on the runner skips the child and drops it from its list; the entry keeps it alive.
  child.Nested = true;
  // The delay becomes part of the place, so that the entries are in the order in which they begin.
  const float start = std::max(at.count(), 0.0f) + std::exchange(child.Delay, 0.0f);
  auto& entries = _state->Entries;
  const float latest = start + kTimeTolerance.count();
  // Entries that begin within the tolerance count as simultaneous and the new one goes behind
  // them, so rounding in summed durations doesn't upset the order of adding.
  entries.insert(std::ranges::upper_bound(entries, latest, {}, &TweenState::Entry::At),
                 {start, tween._state});
  // Only grows: 0.5 s inserted at 1 into a sequence of 2 s leaves it at 2 s.
  _state->Duration = std::max(_state->Duration, start + child.Length());
  return *this;
}

Sequence Sequence::InsertCallback(Seconds at, std::function<void()> callback) const {
  // A callback is a tween of no length that completes when the sequence reaches its place.
  return IsActive() ? Insert(at, Tween(*_state->Target, 0s, nullptr).OnComplete(std::move(callback))) : *this;
}

void KillTweens(const Object& target) {
  AppLocal<TweenRunner>().Kill(target);
}

}  // namespace pluck
