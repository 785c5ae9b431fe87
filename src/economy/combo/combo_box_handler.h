// The combo meter of a level: matches fill it, time drains it, and each full tier pays a reward.
#pragma once

#include "economy/combo/combo_box_config.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace Vaskel {

class ComboRewardDisplay;
class HalfSlider;

struct ComboState {
  void Reset() { *this = {}; }
  // Counts a match. True when that completes the tier, which then gives way to the next.
  bool Grow(int totalSteps);

  // The tier, from 0.
  int LevelIndex = 0;
  int MatchesCounted = 0;
};

// A service from the first time that the game view is shown.
class ComboBoxHandler : public Component {
 public:
  int CurrentLevelIndex() const { return _comboState.LevelIndex; }
  // The matches counted in the tier.
  int CurrentLevelStageIndex() const { return _comboState.MatchesCounted; }

  // Back to the first tier, empty.
  void Reset();
  void SwitchPause(bool isPaused) { _isPause = isPaused; }
  void SetDuration(Seconds durationLeft, bool animated, bool updateSliderLooks, bool showGainFx);

 protected:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnLevelStart();
  void OnNewStage();
  void OnMatch();
  // Both belong to the attempt, so that neither reaches into the next.
  static Task<> CountMatch(const Object& attempt, ComboBoxHandler& meter);
  static Task<> GiveReward(const Object& attempt, ComboBoxHandler& meter);
  void BeginTier(bool animated);
  Seconds SegmentDuration() { return _currentLevel.SegmentDuration(CurrentLevelIndex()); }

  HalfSlider* _sliderLeft = nullptr;
  HalfSlider* _sliderRight = nullptr;
  ComboRewardDisplay* _rewardDisplay = nullptr;
  Node* _lastLevelFX = nullptr;

  ComboBoxConfigScriptableObject* _config = nullptr;
  // While a tier's reward is shown, the state has moved on and this is still the completed tier.
  ComboLevelInfo _currentLevel;
  ComboState _comboState;
  Seconds _levelDurationLeft{};
  // Kept apart from the pause, so that its end can't set the meter running under a popup.
  Seconds _stageRestLeft{};
  bool _isPause = false;
};

}  // namespace Vaskel
