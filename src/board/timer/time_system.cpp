/*
 * Keeps the countdown as plain state that Tick advances, and raises each threshold signal once
 * until it is armed again. SetupForLevelStarting comes before a level's ticks, as it sets the time
 * and arms the signals. A freeze is a second countdown, which Tick drains in place of the first.
 * The label is optional: time runs without one, and while added seconds fly to it, _displayOffset
 * keeps the shown time behind the true one.
 */
#include "board/timer/time_system.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/config/level_data.h"
#include "core/flow/game_mode_layer.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/level_in_play.h"
#include "core/state/state_machine.h"
#include "core/tools/extentions.h"
#include "economy/fly/animated_amount_text.h"
#include "economy/rewards/level_rewards.h"
#include "economy/rewards/rewards_collection.h"
#include "engine/tween/tweens.h"
#include "ui/game/freeze_border.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr float kPunchStrength = 0.3f;
constexpr Seconds kPunchTime = 0.35s;
constexpr int kHardLevelStarsFactor = 2;

}  // namespace

void TimeSystem::Register() {
  GameServiceLocator::Register(*this);
}

void TimeSystem::OnStart() {
  RearmSignals();
  const auto& config = Get<GameConfiguration>();
  _endingDuration = config.TimerEndingDuration;
  _endingWarningAt = config.TimerEndingWarning;
}

void TimeSystem::SetupForLevelStarting(Seconds levelDuration, std::optional<Seconds> remainingTime) {
  // With 120 s for the level and 150 s left over, the duration below becomes 150 s, so that the
  // progress starts at 1 and not at 1.25.
  _remainingTime = remainingTime.value_or(levelDuration);
  // Seconds added before the level was left may have saved more than the level's duration.
  CurrentLevelDuration = std::max(levelDuration, _remainingTime);
  _freezeRemainingTime = _cachedFreezeInitialTime = 0s;
  FreezeBorder::FadeToIceIfShown(false);
  RearmSignals();
  DisplayTime();
}

void TimeSystem::RearmSignals() {
  _timeEndingTriggered = _timeWarningTriggered = _timeFinishedTriggered = false;
}

void TimeSystem::Tick() {
  // Once the time is at zero nothing below runs, so the finish is signalled in the very tick that
  // gets there. The same test keeps a level without a limit from ever finishing.
  if (_isPaused || _remainingTime <= 0s) return;
  if (_freezeRemainingTime > 0s) {
    TickFreeze();
  } else {
    // Clamped because a frame can be longer than the time left: 0.01 s less a frame of 0.016 s
    // gives 0, not a negative time.
    _remainingTime = std::max(_remainingTime - Time::Delta(), Seconds::zero());
  }
  RaiseDueSignals();
  DisplayTime();
}

void TimeSystem::TickFreeze() {
  _freezeRemainingTime -= Time::Delta();
  if (_freezeRemainingTime > 0s) return;
  // The total is cleared along with the rest, so that the next freeze measures its progress
  // against its own length.
  _freezeRemainingTime = _cachedFreezeInitialTime = 0s;
  OnFreezeVisualEnded.Invoke();
  FreezeBorder::FadeToIceIfShown(false);
}

// A warning that nobody would hear is kept for the first listener.
void TimeSystem::RaiseDueSignals() {
  // The exchange stands last, so the flag is set only when the signal really goes out. Tested
  // first, it would use the warning up while there is still plenty of time.
  if (IsTimeEndingWarning() && OnTimeWarning.Count() > 0 && !std::exchange(_timeWarningTriggered, true)) {
    OnTimeWarning.Invoke();
  }
  if (IsTimeEnding() && OnTimeEnding.Count() > 0 && !std::exchange(_timeEndingTriggered, true)) {
    OnTimeEnding.Invoke(true);
  }
  // Unlike the two above, this one doesn't wait for a listener.
  if (_remainingTime <= 0s && !std::exchange(_timeFinishedTriggered, true))
    Get<StateMachine>().OnTimeFinished.Invoke();
}

void TimeSystem::AddTime(Seconds added, std::optional<Vec3> sourcePosition, bool animated,
                         const RewardFlySettingsScriptableObject* customFlySettings) {
  RearmSignals();
  // The total grows with the time left, so the progress stays a share: 30 s of 120 s is 0.25, and
  // 20 s more make it 50 of 140, about 0.36.
  CurrentLevelDuration += added;
  _remainingTime += added;
  // Sent even if the time is still below the threshold; the signals are armed again, so a later
  // tick then raises the ending anew.
  OnTimeEnding.Invoke(false);
  if (!animated || !_subscribedTextBox) return;

  if (!sourcePosition) {
    Node& label = _subscribedTextBox->GetNode();
    TweenPunchScale(label, Vec3(kPunchStrength), kPunchTime).OnComplete([&label] { label.SetLocalScale(1); });
    return;
  }
  // With 60 s left and 20 s added, the true time is 80 s and the offset of -20 s holds the label
  // at 60 s until the landing. Offsets add up, so flights may overlap, and each landing takes back
  // its own share.
  _displayOffset -= added;
  const auto land = [this, added] {
    _displayOffset += added;
    DisplayTime();
  };
  _subscribedTextBox->DisplayFlyingNoSet(
      *sourcePosition,
      {.OnFinish = land, .Holder = &Get<UIManager>().OnTopCanvas(), .CustomSettings = customFlySettings});
}

void TimeSystem::FreezeTime(Seconds extraTime, std::optional<Vec3> sourcePosition, const Sprite* flySprite,
                            const std::optional<SoundClip>& freezeSound) {
  // Both grow, so that the progress covers the whole freeze: 4 s left of 10 s, extended by 10 s,
  // is 14 of 20, or 0.7.
  _cachedFreezeInitialTime += extraTime;
  _freezeRemainingTime += extraTime;
  if (!sourcePosition || !_subscribedTextBox) return;

  const auto dress = [flySprite](Node& icon) { icon.GetComponent<FlyReward>()->Image->SetSprite(flySprite); };
  const auto land = [this, freezeSound, attempt = Get<LevelInPlay>().Attempt().Life()] {
    // The attempt or the freeze may be over when the icon lands. Frost that began after the freeze
    // had run out would have no TickFreeze to end it.
    if (!attempt.IsAlive() || _freezeRemainingTime <= 0s) return;
    OnFreezeVisualStarted.Invoke();
    FreezeBorder::FadeToIceIfShown(true);
    Get<SoundManager>().PlaySound(freezeSound);
  };
  _subscribedTextBox->DisplayFlyingNoSet(
      *sourcePosition, {.RewardFlyInit = dress, .OnFinish = land, .Holder = &Get<UIManager>().OnTopCanvas()});
}

int TimeSystem::StarsForTimeLeft() const {
  const int stars =
      Get<GameConfiguration>().LevelRewardsConfig->GetStarsForTimeLeft(GetLeftProgressPercent());
  return GameModeLayer::Get().GetCurrentLevelData().Level.HardLevel ? stars * kHardLevelStarsFactor : stars;
}

int TimeSystem::AddStarsRewards(RewardsCollection& pendingEarnedLevelRewards) const {
  const int stars = StarsForTimeLeft();
  pendingEarnedLevelRewards.Add(Get<PlayerData>().StarsData, stars);
  return stars;
}

void TimeSystem::SubscribeTextBox(AnimatedAmountText& timerText) {
  _subscribedTextBox = timerText;
  // Forgetting the last shown second makes DisplayTime write to the new label even if the time
  // hasn't changed.
  _shownSeconds.reset();
  DisplayTime();
}

void TimeSystem::UnsubscribeTextBox() {
  _subscribedTextBox = nullptr;
}

void TimeSystem::DisplayTime() {
  if (!_subscribedTextBox) return;
  // Rounded up, so that 0.2 s still reads as one second. The offset can be larger than the time
  // left, hence the clamp.
  const auto shown =
      std::chrono::ceil<std::chrono::seconds>(std::max(_remainingTime + _displayOffset, Seconds::zero()));
  if (std::exchange(_shownSeconds, shown) != shown)
    _subscribedTextBox->Text().SetText(Extentions::FormatTime(shown, true));
}

float TimeSystem::GetLeftProgressPercent() const {
  return CurrentLevelDuration > 0s ? _remainingTime / CurrentLevelDuration : 0;
}

std::optional<TimeSystem::FreezeProgress> TimeSystem::GetFreezeProgressPercent() const {
  if (_freezeRemainingTime <= 0s) return std::nullopt;
  // The total is never below the remaining freeze, so it can't be zero here. The seconds are cut
  // off, not rounded up as on the label: 2.9 s gives 2.
  return FreezeProgress{_freezeRemainingTime / _cachedFreezeInitialTime,
                        static_cast<int>(_freezeRemainingTime.count())};
}

}  // namespace Vaskel
