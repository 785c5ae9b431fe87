// Values that change over time, alone or in sequences. engine/tween/tweens.h makes the usual ones.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/task/task.h"
#include "engine/tween/ease.h"

namespace pluck {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

// A reference to a tween, which plays by itself from the next tween pass and dies with its target. Every
// operation on an empty or finished one does nothing, so a field can be killed without a test.
class Tween {
 public:
  // Is given the eased progress: 0 at the start, 1 at the end.
  using Apply = std::function<void(float)>;

  Tween() = default;
  // `begin` runs when the tween begins to play, after its delay: it reads the start value and returns the
  // function that writes the values. A tween of no length writes its end value at its first pass.
  Tween(const Object& target, Seconds duration, std::function<Apply()> begin);

  // The default is OutQuad; that of a sequence, Linear.
  Tween SetEase(Easing easing) const;
  Tween SetDelay(Seconds delay) const;
  // With Yoyo, every second play runs backwards.
  Tween SetLoops(int plays, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled() const;
  // Callbacks run only while the target lives. Each replaces the one set before.
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsActive() const;
  // With every loop, without the delay.
  Seconds Duration() const;

  // Stops where it is, without its completion callback.
  void Kill() const;
  // Jumps to the end, running the callbacks on the way. An endless one is killed.
  void Complete() const;
  // Puts the start values back and stops.
  void RewindAndKill() const;
  // Ends when the tween does, one way or another.
  Task<> Finished() const;

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> _state;
};

// Tweens and callbacks on one timeline. It dies with its owner; a tween in it whose target goes is skipped.
//
//   _sequence = Sequence(*this);
//   _sequence.Append(TweenScale(star, 1.2f, 0.2s)).AppendInterval(0.5s).AppendCallback([this] { Shine(); });
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object& owner);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(Seconds interval) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  // Together with the last thing appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(Seconds at, const Tween& tween) const;
  Sequence InsertCallback(Seconds at, std::function<void()> callback) const;
};

// Kills the tweens of that target and the sequences of that owner; not those that are part of a sequence.
void KillTweens(const Object& target);

}  // namespace pluck
