/*
 * Keeps a counter's label in step with a total, by a jump, a plain count or icons that fly in.
 * Each count or flight gets its own sequence from NewSequence, and ExtensionsRewardsFly lays the
 * icons' tweens on it. Running counts write through Tracking, which keeps _currentValue equal to
 * the number on the label, so that a new count can start there. Display and DisplayLinear first
 * complete the sequences still kept; the two flying methods leave them running.
 */
#include "economy/fly/animated_amount_text.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

constexpr Seconds kCountTime = 0.25s;
constexpr Seconds kCountAfterFlightTime = 0.6s;

void Play(SoundID sound) {
  if (sound == SoundID::None) return;
  auto& sounds = Get<SoundManager>();
  sounds.PlaySound(sounds.Catalogue().GetArriveSound(sound));
}

}  // namespace

AnimatedAmountText::AnimatedAmountText(Parts parts)
    : _text(parts.Text),
      _iconScaler(parts.IconScaler),
      _collectPivot(parts.CollectPivot),
      _rewardFlySettings(parts.Settings),
      _rewardPrefab(std::move(parts.RewardPrefab)) {}

Node& AnimatedAmountText::CollectPivot() const {
  return _collectPivot ? *_collectPivot : GetNode();
}

void AnimatedAmountText::Display(int total) {
  SafeKillAnimation(total);
}

bool AnimatedAmountText::IsAnimating() const {
  return std::ranges::any_of(_textSeqs, &Sequence::IsActive);
}

// The list is emptied before the sequences complete, so a callback that starts a new one can't
// change the list under the loop. The label is written last, over anything the completion wrote. A
// current of -1 stands for the total itself.
void AnimatedAmountText::SafeKillAnimation(int total, int current) {
  for (const Sequence& sequence : std::exchange(_textSeqs, {})) sequence.Complete();
  if (!_text) return;
  _currentValue = current == -1 ? total : current;
  _finalValue = total;
  DefaultTextFormat(*_text, _currentValue);
}

void AnimatedAmountText::DisplayLinear(int total, TextAssignment visualAssignment) {
  // _currentValue is passed by value, so completing the old sequences can't move the start. With
  // 40 shown and a total of 55, the label is set back to 40 and counts to 55 in 0.25 s.
  SafeKillAnimation(total, _currentValue);
  IncrementAnimatedLinear(NewSequence(), std::move(visualAssignment), 0s, kCountTime);
  if (_iconScaler) ExtensionsRewardsFly::DoFrameScaleReusable(*_iconScaler, *_rewardFlySettings);
}

// Both ends are read when the tween is inserted, not when it starts after the delay, so
// _finalValue must be set before the call.
void AnimatedAmountText::IncrementAnimatedLinear(const Sequence& sequence, TextAssignment assignment,
                                                 Seconds delay, Seconds duration) {
  if (!_text) return;
  const auto show = [this, assign = Tracking(std::move(assignment))](int value) { assign(*_text, value); };
  sequence.Insert(delay, TweenInt(*_text, _currentValue, _finalValue, duration, show));
}

void AnimatedAmountText::DefaultTextFormat(Label& text, int value) {
  text.SetText(std::to_string(value));
}

void AnimatedAmountText::DisplayFlyingNoSet(Vec3 fromPosition, FlyOptions options) {
  ExtensionsRewardsFly::Flight flight = FlightFrom(fromPosition, options);
  // The settings are copied into the callback, which runs after this method has returned.
  flight.OnArrive = [this, settings = flight.Settings, onFinish = std::move(options.OnFinish)](Node& flying) {
    if (_iconScaler) ExtensionsRewardsFly::DoFrameScaleReusable(*_iconScaler, settings);
    Receive(flying);
    if (onFinish) onFinish();
  };
  ExtensionsRewardsFly::ShowReward3D(NewSequence(), flight);
}

void AnimatedAmountText::DisplayFlyingAfterDataSet(std::function<int()> totalAmountGetter, int addedAmount,
                                                   Vec3 fromPosition, FlyOptions options) {
  ExtensionsRewardsFly::Flight flight = FlightFrom(fromPosition, options);
  flight.OnStartMove = [sound = flight.Settings.StartMoveSoundId] { Play(sound); };
  flight.OnArrive = [this](Node& flying) { Receive(flying); };
  Play(flight.Settings.PopSoundId);

  // Must come before the getter is moved into the fractions below. A linear count ends at this
  // value.
  _finalValue = totalAmountGetter();
  const Sequence sequence = NewSequence();
  const std::optional<Seconds> firstArrival = ExtensionsRewardsFly::ShowFractionsPopup(
      sequence, flight,
      {.AddedAmount = addedAmount,
       .TotalAmountGet = std::move(totalAmountGetter),
       .DestinationText = _text,
       .VisualAssignment = Tracking(options.VisualAssignment),
       .IconScaler = _iconScaler,
       .OnFirstFractionFinish = std::move(options.OnFirstFractionFinish),
       .OnFinish = std::move(options.OnFinish)});
  // Nothing arrives when the added amount is zero or less, and then there is no linear count
  // either.
  if (firstArrival && flight.Settings.LabelAnimateMode == TextAnimateMode::Linear) {
    IncrementAnimatedLinear(sequence, options.VisualAssignment, *firstArrival, kCountAfterFlightTime);
  }
}

Sequence AnimatedAmountText::NewSequence() {
  // Finished sequences are dropped here, so the list doesn't grow with every fly-in.
  std::erase_if(_textSeqs, [](const Sequence& sequence) { return !sequence.IsActive(); });
  return _textSeqs.emplace_back(*this);
}

// The target is fixed at launch: a counter that moves later isn't followed.
ExtensionsRewardsFly::Flight AnimatedAmountText::FlightFrom(Vec3 position, const FlyOptions& options) {
  return {.InitialPosition = position,
          .FinalPosition = (_iconScaler ? *_iconScaler : GetNode()).Position(),
          .RewardPrefab = _rewardPrefab,
          .Settings = options.CustomSettings ? *options.CustomSettings : *_rewardFlySettings,
          .Holder = options.Holder ? *options.Holder : GetNode(),
          .Pool = options.Pool,
          .OnInit = options.RewardFlyInit};
}

// Remembers each number that it shows, so that the next count starts from what the player sees.
TextAssignment AnimatedAmountText::Tracking(TextAssignment assignment) {
  return [this, assignment = std::move(assignment)](Label& text, int value) {
    _currentValue = value;
    assignment ? assignment(text, value) : DefaultTextFormat(text, value);
  };
}

void AnimatedAmountText::Receive(Node& flying) {
  if (const auto* reward = flying.GetComponent<FlyReward>()) Play(reward->OnArriveSound);
  OnReceive.Invoke();
}

}  // namespace Vaskel
