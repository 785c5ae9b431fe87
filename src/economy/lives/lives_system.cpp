#include "economy/lives/lives_system.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/bridge/vaskel_manager.h"
#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/lives/lives_configuration.h"

namespace Vaskel {
namespace {

using std::chrono::seconds;

constexpr seconds kLongestAllowance{std::numeric_limits<int>::max()};
// Frames are never this long, so a clock that moves further in one has been moved.
constexpr seconds kClockJump{1};

seconds Since(DateTime time) {
  return std::chrono::duration_cast<seconds>(Time::Now() - time);
}

}  // namespace

void LivesSystem::Register() {
  GameServiceLocator::Register(*this);
}

void LivesSystem::OnStart() {
  _config = Get<GameConfiguration>().LivesSystemConfig.get();
  _livesData = &Get<PlayerData>().LivesData;
  _infiniteLivesData = &Get<PlayerData>().InfiniteLivesData;
  _gainLifeStartAt.emplace(SavedKeys::GainLifeStartAt, Time::Now());
  _infiniteLifeStartAt.emplace(SavedKeys::InfiniteLifeStartAt, Time::Now());
  _clockBehindSeen.emplace(SavedKeys::LivesClockSeen, Time::Now());
  // A clock that is still behind is measured from where it last stood, whatever happened to the game since.
  _clockSeen = _clockBehindSeconds > 0 ? _clockBehindSeen->Value() : Time::Now();
  FollowTheClock();
  _infiniteLivesData->Subscribe(this, &LivesSystem::OnInfiniteLivesGranted);
  RunRefill();
}

int LivesSystem::Lives() const {
  return std::max(_livesData->Total(), 0);
}

int LivesSystem::MaxLives() const {
  return _config->MaxLives;
}

NextLifeProgress LivesSystem::GetNextLifeProgress() const {
  if (const seconds left = InfiniteLivesSecondsLeft(); left > 0s)
    return {.TotalSecondsLeft = left, .HasInfinite = true};
  if (HasMaxLives()) return {};
  const seconds period = _config->RefillMinutes;
  const seconds since = Since(_gainLifeStartAt->Value() + ClockShift());
  // A start that lies ahead, after the device's clock went back, is taken back to now at the next check.
  const seconds elapsed = std::max(since, 0s) % period;
  return {.IsRefilling = true, .Progress = Seconds(elapsed) / period, .TotalSecondsLeft = period - elapsed};
}

void LivesSystem::LoseLife() {
  if (HasInfiniteLives()) return;
  // A start set now must not move with the clock's jump in this frame.
  FollowTheClock();
  // A running period is written too: a new player's has never been saved, and would not count the time for
  // which the game is closed.
  _gainLifeStartAt->Set(HasMaxLives() ? Time::Now() : _gainLifeStartAt->Value());
  if (Lives() > 0) _livesData->Increment(-1);
}

void LivesSystem::TryGainLives(int amount) {
  _livesData->Increment(std::min(amount, MaxLives() - Lives()));
}

void LivesSystem::HoldLifeForAd() {
  _adHoldLeft = kLongestAdHold;
}

// In every frame, not once a second: a clock that jumps past a period's end and back within the second would
// otherwise take back a life that it had already given.
Task<> LivesSystem::RunRefill() {
  while (true) {
    co_await NextFrame();
    _adHoldLeft = VaskelManager::RewardedPlaying() ? std::max(_adHoldLeft - Time::Delta(), Seconds{}) : 0s;
    FollowTheClock();
    CreditElapsedPeriods();
  }
}

std::chrono::milliseconds LivesSystem::ClockShift() const {
  using std::chrono::milliseconds;
  if (Time::Frame() == _frameSeen) return {};
  const milliseconds passed = std::chrono::duration_cast<milliseconds>(Time::UnscaledDelta());
  const milliseconds jump = Time::Now() - _clockSeen - passed;
  if (jump <= -kClockJump) return jump;
  if (jump >= kClockJump)
    return std::min<milliseconds>(jump, seconds(std::max(_clockBehindSeconds.Value(), 0)));
  return {};
}

// A clock that goes back takes the starts back with it, so that what is left stays as it was; as it comes
// right, they go forward with it. Time that passes in between counts as it would have.
void LivesSystem::FollowTheClock() {
  const std::chrono::milliseconds shift = ClockShift();
  const DateTime now = Time::Now();
  _clockSeen = now;
  _frameSeen = Time::Frame();
  if (shift != shift.zero()) {
    _gainLifeStartAt->Set(_gainLifeStartAt->Value() + shift);
    _infiniteLifeStartAt->Set(_infiniteLifeStartAt->Value() + shift);
    const std::int64_t behind =
        std::int64_t{_clockBehindSeconds.Value()} - std::chrono::duration_cast<seconds>(shift).count();
    _clockBehindSeconds.Set(
        static_cast<int>(std::clamp<std::int64_t>(behind, 0, std::numeric_limits<int>::max())));
  }
  // While the clock is behind, where it stands is saved once a second, so that a relaunch after the clock has
  // come right moves the starts as far as an open run would, within that second.
  if (_clockBehindSeconds <= 0) return;
  const auto sinceSaved = now - _clockBehindSeen->Value();
  if (shift != shift.zero() || sinceSaved >= kClockJump || sinceSaved < sinceSaved.zero())
    _clockBehindSeen->Set(now);
}

void LivesSystem::CreditElapsedPeriods() {
  SavePeriodStart();
  // A start that still lies ahead, with no jump of the clock seen (at the launch, or a clock that went back
  // within a second), is taken back to now: the next life is never more than one period away, nor infinite
  // lives longer than they were granted.
  if (Since(*_gainLifeStartAt) < 0s) _gainLifeStartAt->Set(Time::Now());
  if (Since(*_infiniteLifeStartAt) < 0s) _infiniteLifeStartAt->Set(Time::Now());
  const seconds elapsed = Since(*_gainLifeStartAt);
  const std::int64_t gained = elapsed / _config->RefillMinutes;
  if (gained <= 0) return;
  // The last missing life waits for the ad that plays for it, one period due.
  if (_adHoldLeft > 0s && Lives() + gained >= MaxLives()) {
    if (Lives() + 1 >= MaxLives()) return;
    _livesData->Set(MaxLives() - 1);
    _gainLifeStartAt->Set(Time::Now() - elapsed % _config->RefillMinutes - _config->RefillMinutes);
    return;
  }
  _livesData->Set(static_cast<int>(std::min<std::int64_t>(MaxLives(), Lives() + gained)));
  _gainLifeStartAt->Set(Time::Now() - elapsed % _config->RefillMinutes);
}

// Until it is written, each launch would begin the period anew, and the time for which the game is closed
// would never count; at the most lives it doesn't matter, since the first loss begins a period.
void LivesSystem::SavePeriodStart() {
  if (_periodStartSaved || HasMaxLives()) return;
  _gainLifeStartAt->Set(_gainLifeStartAt->Value());
  _periodStartSaved = true;
}

seconds LivesSystem::InfiniteLivesSecondsLeft() const {
  const seconds allowance(_infiniteLifeSecondsAtStart.Value());
  // Or else the end of summer time would give them to a player who never had any.
  if (allowance <= 0s) return 0s;
  // A start that lies ahead counts as now until the next check takes it back there.
  return std::clamp(allowance - Since(_infiniteLifeStartAt->Value() + ClockShift()), 0s, allowance);
}

// The time is saved in the frame of the grant, which may be the run's last. Only the item's reset waits, so
// that its other subscribers see the grant first.
Task<> LivesSystem::OnInfiniteLivesGranted() {
  const int total = std::max(_infiniteLivesData->Total(), 0);
  const std::chrono::minutes granted(total - std::exchange(_convertedMinutes, total));
  if (granted <= 0s) co_return;
  FollowTheClock();
  const seconds allowance = InfiniteLivesSecondsLeft() + granted;
  _infiniteLifeStartAt->Set(Time::Now());
  // Past the last time that can be saved, the start stays there, and the time since then is added.
  const seconds held = std::min(allowance + std::max(Since(*_infiniteLifeStartAt), 0s), kLongestAllowance);
  _infiniteLifeSecondsAtStart.Set(static_cast<int>(held.count()));

  co_await NextFrame();
  if (_infiniteLivesData->Total() > 0) _infiniteLivesData->Set(0);
}

}  // namespace Vaskel
