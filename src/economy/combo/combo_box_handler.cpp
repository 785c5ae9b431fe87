/*
 * Counts collected matches into tiers and drains the time that holds them. OnMatch starts
 * CountMatch, which refills the bar and adds the match; OnUpdate drains the bar and takes matches
 * back as whole segments run out. A completed tier goes through GiveReward before BeginTier loads
 * the next one. The count in _comboState and the time in _levelDurationLeft describe the same bar,
 * so a change to one has to fit the other.
 */
#include "economy/combo/combo_box_handler.h"

#include <algorithm>
#include <cmath>

#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/state/level_in_play.h"
#include "core/state/state_machine.h"
#include "economy/combo/combo_box_system.h"
#include "economy/combo/combo_reward.h"
#include "economy/combo/combo_reward_display.h"
#include "economy/combo/half_slider.h"

namespace Vaskel {
namespace {

// The merge has burst by then.
constexpr Seconds kCountDelay = 200ms;
// Just under one, so that the meter rounds up to the matches counted.
constexpr float kNewSegment = 0.99f;
// A running combo is given time to look at a new stage.
constexpr Seconds kStageRestTime = 2000ms;
// With a single match counted, a new stage gives no rest.
constexpr int kMatchesForStageRest = 2;

}  // namespace

// With 3 steps, the first two matches leave the count at 1 and 2; the third sets it back to 0 and
// moves to the next tier.
bool ComboState::Grow(int totalSteps) {
  if (++MatchesCounted < totalSteps) return false;
  MatchesCounted = 0;
  ++LevelIndex;
  return true;
}

void ComboBoxHandler::OnCreate() {
  GameServiceLocator::Register(*this);
}

void ComboBoxHandler::OnStart() {
  // Has to be set before OnLevelStart below, because BeginTier reads the tier from it.
  _config = Get<GameConfiguration>().ComboBarConfig.get();
  _config->ResetLevelRemotes();

  auto& states = Get<StateMachine>();
  states.StartingReset.SubscribeBegin(this, &ComboBoxHandler::OnLevelStart);
  states.Pause.SubscribeBegin(this, [this] { SwitchPause(true); });
  states.ActivePlay.SubscribeBegin(this, [this] { SwitchPause(false); });
  GameActionsFlags::VisualMatchCollected().Subscribe(this, &ComboBoxHandler::OnMatch);
  GameActionsFlags::NewStageStarted().Subscribe(this, &ComboBoxHandler::OnNewStage);
  OnLevelStart();
}

void ComboBoxHandler::OnLevelStart() {
  GetNode().SetActive(Get<ComboBoxSystem>().IsAvailable());
  Reset();
}

void ComboBoxHandler::Reset() {
  _comboState.Reset();
  _stageRestLeft = 0s;
  _isPause = false;
  // Comes after the state's reset, since the tier is looked up by the index in it.
  BeginTier(false);
}

void ComboBoxHandler::BeginTier(bool animated) {
  const int tier = CurrentLevelIndex();
  _currentLevel = _config->GetLevelInfo(tier);
  const Sprite* icon = _currentLevel.Reward.Key->Icon;
  animated ? _rewardDisplay->DisplayNewLevel(icon) : _rewardDisplay->DisplayReset(icon);
  // Needs _currentLevel already replaced: the bar's full length and its look are taken from there.
  SetDuration(0s, animated, true, false);
  // With 5 tiers in the table this lights from index 4 on, repeated tiers included. With one tier,
  // index 0 stays plain and index 1 lights it.
  _lastLevelFX->SetActive(tier > 0 && tier >= _config->TotalLevels() - 1);
}

void ComboBoxHandler::SetDuration(Seconds durationLeft, bool animated, bool updateSliderLooks,
                                  bool showGainFx) {
  _levelDurationLeft = durationLeft;
  const Seconds full = _currentLevel.LevelDuration(CurrentLevelIndex());
  const Sprite* face = updateSliderLooks ? _currentLevel.SliderTexture : nullptr;
  for (HalfSlider* half : {_sliderLeft, _sliderRight})
    half->SetDuration(durationLeft, full, animated, face, showGainFx);
}

void ComboBoxHandler::OnUpdate() {
  // Read before the countdown, so the frame in which the rest runs out doesn't drain yet. The rest
  // itself also runs down during a pause.
  const bool isResting = _stageRestLeft > 0s;
  if (isResting) _stageRestLeft -= Time::Delta();

  if (_levelDurationLeft <= 0s) return;
  // The first match of a level is never lost.
  if (CurrentLevelIndex() == 0 && _levelDurationLeft <= SegmentDuration()) return;
  if (!_isPause && !isResting)
    SetDuration(std::max<Seconds>(_levelDurationLeft - Time::Delta(), 0s), true, false, false);

  // With 5 s segments and 3 matches, 10.1 s still rounds up to 3, while 10 s gives 2 and one match
  // is lost. The tier index isn't touched, so time never costs a tier.
  const auto segments = std::ceil(_levelDurationLeft / SegmentDuration());
  if (segments < static_cast<float>(_comboState.MatchesCounted)) {
    _rewardDisplay->DisplayChange(false);
    _comboState.MatchesCounted = static_cast<int>(segments);
  }
}

void ComboBoxHandler::OnNewStage() {
  if (_comboState.MatchesCounted >= kMatchesForStageRest) _stageRestLeft = kStageRestTime;
}

void ComboBoxHandler::OnMatch() {
  const auto& level = Get<LevelInPlay>();
  if (level.HasAttempt() && Get<ComboBoxSystem>().IsAvailable()) CountMatch(level.Attempt(), *this);
}

Task<> ComboBoxHandler::CountMatch(const Object& attempt, ComboBoxHandler& meter) {
  co_await Delay(kCountDelay);
  // The level's last match: a reward that it completed could no longer be paid, so the meter stands still.
  if (Get<LevelInPlay>().IsWinBooked()) co_return;
  // Uses the count from before Grow: the third match finds 2 and sets 2.99 segments, which
  // OnUpdate rounds up to 3.
  const float segments = static_cast<float>(meter._comboState.MatchesCounted) + kNewSegment;
  meter.SetDuration(meter.SegmentDuration() * segments, true, false, true);
  meter._rewardDisplay->DisplayChange(true);
  if (!meter._comboState.Grow(meter._currentLevel.MatchesNeeded(meter.CurrentLevelIndex()))) co_return;

  co_await GiveReward(attempt, meter);
  meter.BeginTier(true);
}

Task<> ComboBoxHandler::GiveReward(const Object& attempt, ComboBoxHandler& meter) {
  PlaySound(&SoundCatalogue::CombobarReward);
  const EconomyItemAmount reward(*meter._currentLevel.Reward.Key, meter._currentLevel.Reward.Value);
  Node& source = meter._rewardDisplay->GetNode();
  co_await meter._rewardDisplay->DisplayReward([earnedIn = Handle<const Object>(attempt), reward, &source] {
    // The handle is tested when the display calls back, so a reward whose attempt has gone by then
    // is dropped. The payment isn't awaited, so the next tier can begin while an effect still
    // waits for its moment.
    if (earnedIn) ExecuteComboReward(*earnedIn, reward, source);
  });
}

}  // namespace Vaskel
