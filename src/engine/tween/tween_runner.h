// Plays the tweens, once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace pluck {

struct TweenState {
  struct Entry {
    float At;
    std::shared_ptr<TweenState> Child;
  };

  bool IsActive() const { return !Stopped && Life.IsAlive(); }
  // With every loop.
  float Length() const;
  // Shows the tween as it is `time` seconds after it was started, its delay included.
  void Seek(float time);
  // Lets go of the callbacks, which may hold the tween itself.
  void Release();

  const Object* Target = nullptr;
  Lifeline Life;
  float Duration = 0;
  float Delay = 0;
  int Plays = 1;
  LoopType Loop = LoopType::Restart;
  pluck::Easing Easing = Ease::OutQuad;
  bool Unscaled = false;
  std::function<Tween::Apply()> Begin;
  Tween::Apply Apply;
  std::function<void()> OnStart, OnUpdate, OnComplete;

  // Of a sequence, in order of time.
  std::vector<Entry> Entries;
  float LastAppendedAt = 0;

  double Elapsed = 0;
  int Play = 0;
  float Shown = 0;
  bool Started = false;
  bool AtEnd = false;
  bool Stopped = false;
  bool Nested = false;

 private:
  void Show(float position);
  void Rewind();
};

class TweenRunner {
 public:
  ~TweenRunner();

  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  void Advance();
  void Kill(const Object& target);
  std::size_t LiveTweens() const;

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace pluck
