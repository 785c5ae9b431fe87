// The player's lives: one is the price of giving a level up, and they come back with the device's clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/data/economy_item.h"
#include "core/saved/saved_values.h"
#include "core/services/late_start_system.h"
#include "engine/task/task.h"

namespace Vaskel {

class LivesConfigurationSO;

struct NextLifeProgress {
  // False while lives are full or infinite.
  bool IsRefilling = false;
  float Progress = 0;
  // Until the next life, or until infinite lives end.
  std::chrono::seconds TotalSecondsLeft{0};
  bool HasInfinite = false;

  bool operator==(const NextLifeProgress&) const = default;
};

class LivesSystem : public LateStartSystem {
 public:
  void Register() override;
  void OnStart() override;

  int Lives() const;
  int MaxLives() const;
  bool HasLives() const { return Lives() > 0 || HasInfiniteLives(); }
  bool HasMaxLives() const { return Lives() == MaxLives(); }
  NextLifeProgress GetNextLifeProgress() const;

  // Costs nothing under infinite lives.
  void LoseLife();
  // Whether LoseLife would take one now: a warning names a life only then.
  bool WouldLoseLife() const { return Lives() > 0 && !HasInfiniteLives(); }
  // Up to the maximum.
  void TryGainLives(int amount);
  // An ad for a life has begun: until it ends, the refill leaves the last missing life to it, so that the ad
  // still has a life to pay when it is watched to its end. An ad that never reports its end holds it for
  // kLongestAdHold of play at most.
  void HoldLifeForAd();
  static constexpr std::chrono::minutes kLongestAdHold{2};

  bool HasInfiniteLives() const { return InfiniteLivesSecondsLeft() > 0s; }
  std::chrono::seconds InfiniteLivesSecondsLeft() const;
  // Minutes that are added to it become infinite lives at once, and it reads 0 again a frame later.
  EconomySourceIntDataSO& InfiniteLivesData() const { return *_infiniteLivesData; }
  bool IsInfiniteLife(const EconomySourceIntDataSO& item) const { return &item == _infiniteLivesData; }

 private:
  Task<> RunRefill();
  // How far the starts move with the clock in this frame: back as far as the clock went back, and forward as
  // far as it then comes right.
  std::chrono::milliseconds ClockShift() const;
  void FollowTheClock();
  void CreditElapsedPeriods();
  void SavePeriodStart();
  Task<> OnInfiniteLivesGranted();

  const LivesConfigurationSO* _config = nullptr;
  EconomySourceIntDataSO* _livesData = nullptr;
  EconomySourceIntDataSO* _infiniteLivesData = nullptr;

  // The start of the running refill period.
  std::optional<PlayerDateTime> _gainLifeStartAt;
  bool _periodStartSaved = false;
  Seconds _adHoldLeft{};
  // When infinite lives were last granted, and how many seconds of them there were then.
  std::optional<PlayerDateTime> _infiniteLifeStartAt;
  PlayerInt _infiniteLifeSecondsAtStart{SavedKeys::InfiniteLifeSecondsAtStart, 0};
  // The part of the item's total that has been turned into time already.
  int _convertedMinutes = 0;
  // How far the clock has been set back and not yet come right, and where it stood when that was last
  // saved, so that a relaunch goes on as a run left open would.
  PlayerInt _clockBehindSeconds{SavedKeys::LivesClockBehind, 0};
  std::optional<PlayerDateTime> _clockBehindSeen;
  // As it read in the last frame that followed it.
  DateTime _clockSeen{};
  std::int64_t _frameSeen = -1;
};

}  // namespace Vaskel
