// When the lucky die may be thrown: once for free in each period, and once more for an ad.
#pragma once

#include <optional>

#include "core/config/remote_int.h"
#include "core/saved/saved_values.h"
#include "core/services/late_start_system.h"
#include "economy/rewards/rewards_ledger.h"
#include "features/dice/feature_dice_config.h"

namespace Vaskel {

class GameStateEventSO;

class FeatureDiceSystem : public LateStartSystem {
 public:
  enum class State { AvailableFree, AvailableAd, NotAvailable };

  void Register() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { _cachedCurrentThrowRewards.ClaimAllAndClear({}, true); }

  // ThisLevel holds only until the dice screen has been shown.
  UnlockState IsAvailable() const;
  // Zero while the free throw is ready.
  std::chrono::milliseconds TimeLeft() const;
  bool IsCollectedFree() const { return TimeLeft() > 0ms; }
  bool CollectedAd() const { return _collectedAd->Value() > 0; }
  // An ad that has ended pays for a throw, saved in that frame, until the die lands: a kill while it rolls
  // leaves the throw to be made.
  void BookAdThrowPaid() { _adThrowPaid->Set(1); }
  bool HasPaidAdThrow() const { return _adThrowPaid->Value() > 0; }
  State CurrentState() const;
  int LastPoolChosen() const;
  static int Today();

  void OnDisplayed() { DisplayedToday = true; }
  // The reward is owed from here on; the reward popup claims it. A throw that an ad paid for is the period's
  // ad throw, whatever the clock has done meanwhile.
  void OnThrowCompleted(const FaceReward& won, bool paidWithAd);
  RewardsCollection& CachedCurrentThrowRewards() { return _cachedCurrentThrowRewards; }
  // Opens the dice screen after a won level, if it is its turn.
  Task<> CheckAndShowOffer();

  bool DisplayedToday = false;

 private:
  Task<> RunRefill();
  void CheckRefill();
  void SetState(State state);
  void OnGameEndedBegin(GameStateEventSO& ended);

  FeatureDiceConfigScriptableObject* _config = nullptr;
  std::optional<PlayerDateTime> _gainStartAt;
  std::optional<PlayerInt> _collectedAd;
  std::optional<PlayerInt> _adThrowPaid;
  // The period has ended, so the free throw is ready until it is made, whatever the clock does.
  std::optional<PlayerInt> _freeThrowGiven;
  OwedRewards _cachedCurrentThrowRewards;
  State _cachedState = State::NotAvailable;
  int _sessionCachedGamesCompleted = 0;
  int _sessionCachedOffered = 0;
};

}  // namespace Vaskel
