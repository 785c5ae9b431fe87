// The level's countdown, with its freezes, its added seconds and the stars that it is worth.
#pragma once

#include <optional>

#include "core/audio/sound_clip.h"
#include "core/services/late_start_system.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/base/time.h"

namespace pluck {
struct Sprite;
}

namespace Vaskel {

class AnimatedAmountText;
class RewardsCollection;
struct RewardFlySettingsScriptableObject;

// It doesn't tick by itself: the timer widget drives it while the level is being played.
class TimeSystem : public LateStartSystem {
 public:
  struct FreezeProgress {
    float Percent;
    int RemainingSeconds;
  };

  void Register() override;
  void OnStart() override;

  // A duration of 0 is no limit. A level that resumes at a later stage keeps its duration and gets the time
  // that was left.
  void SetupForLevelStarting(Seconds levelDuration, std::optional<Seconds> remainingTime = {});
  void Tick();
  void SetPause(bool pause) { _isPaused = pause; }

  // `sourcePosition` is a point on the interface's canvas.
  void AddTime(Seconds added, std::optional<Vec3> sourcePosition = {}, bool animated = false,
               const RewardFlySettingsScriptableObject* customFlySettings = nullptr);
  // The time stops at once; the frost comes when the icon lands.
  void FreezeTime(Seconds extraTime, std::optional<Vec3> sourcePosition, const Sprite* flySprite,
                  const std::optional<SoundClip>& freezeSound);
  // What the time left is worth at a win.
  int StarsForTimeLeft() const;
  // Returns the stars that it added.
  int AddStarsRewards(RewardsCollection& pendingEarnedLevelRewards) const;

  void SubscribeTextBox(AnimatedAmountText& timerText);
  void UnsubscribeTextBox();
  void DisplayTime();

  Seconds RemainingTime() const { return _remainingTime; }
  float GetLeftProgressPercent() const;
  // Empty unless a freeze is running.
  std::optional<FreezeProgress> GetFreezeProgressPercent() const;
  bool IsTimeEnding() const { return _remainingTime < _endingDuration; }
  bool IsTimeEndingWarning() const { return _remainingTime < _endingWarningAt; }

  // With every second that was added since.
  Seconds CurrentLevelDuration{};

  // True when the time falls below the ending threshold, false whenever time is added.
  Signal<bool> OnTimeEnding;
  Signal<> OnTimeWarning, OnFreezeVisualStarted, OnFreezeVisualEnded;

 private:
  void TickFreeze();
  void RaiseDueSignals();
  void RearmSignals();

  Handle<AnimatedAmountText> _subscribedTextBox;
  Seconds _remainingTime{};
  Seconds _freezeRemainingTime{};
  Seconds _cachedFreezeInitialTime{};
  // Holds the label back while added seconds are still flying to it.
  Seconds _displayOffset{};
  std::optional<std::chrono::seconds> _shownSeconds;
  Seconds _endingDuration{};
  Seconds _endingWarningAt{};
  bool _timeEndingTriggered = false;
  bool _timeWarningTriggered = false;
  bool _timeFinishedTriggered = false;
  bool _isPaused = false;
};

}  // namespace Vaskel
