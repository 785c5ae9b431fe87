#include "features/dice/feature_dice_system.h"

#include <algorithm>

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/time/calendar.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"
#include "features/dice/screen_feature_dice.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void FeatureDiceSystem::Register() {
  GameServiceLocator::Register(*this);
}

void FeatureDiceSystem::OnStart() {
  _gainStartAt.emplace(SavedKeys::DiceGainStartAt, Calendar::kMinDateTime);
  _collectedAd.emplace(SavedKeys::DiceCollectedAd, 0);
  _adThrowPaid.emplace(SavedKeys::DiceAdThrowPaid, 0);
  _freeThrowGiven.emplace(SavedKeys::DiceFreeThrowGiven, 0);
  _config = Get<GameConfiguration>().FeatureDiceConfig.get();
  _config->StateUpdatedEvent.Invoke();
  Get<StateMachine>().GameEnded.SubscribeBegin(this, &FeatureDiceSystem::OnGameEndedBegin);
  RunRefill();
}

void FeatureDiceSystem::OnDestroy() {
  if (_config) Get<StateMachine>().GameEnded.Unsubscribe(this, &FeatureDiceSystem::OnGameEndedBegin);
}

UnlockState FeatureDiceSystem::IsAvailable() const {
  const int level = Get<PlayerData>().GetLevelNumber();
  return {level >= _config->StartingLevelNumber, level == _config->StartingLevelNumber && !DisplayedToday};
}

// A period that would begin later counts from now, as the refill check will save it.
std::chrono::milliseconds FeatureDiceSystem::TimeLeft() const {
  if (_freeThrowGiven->Value() > 0) return 0ms;
  const DateTime now = Time::Now();
  return std::max(std::min(_gainStartAt->Value(), now) + _config->RefillSeconds() - now, 0ms);
}

FeatureDiceSystem::State FeatureDiceSystem::CurrentState() const {
  if (!IsCollectedFree()) return State::AvailableFree;
  return CollectedAd() ? State::NotAvailable : State::AvailableAd;
}

int FeatureDiceSystem::LastPoolChosen() const {
  return Ports::Current().Settings.GetInt(SavedKeys::DiceLastPool,
                                          FeatureDiceConfigScriptableObject::kNoPool);
}

int FeatureDiceSystem::Today() {
  return Calendar::DayOfYear(Time::Now());
}

// A free throw begins a period, whose ad throw is still to come.
void FeatureDiceSystem::OnThrowCompleted(const FaceReward& won, bool paidWithAd) {
  _cachedCurrentThrowRewards.Add(won.Reward.ToAmount());
  Ports::Current().Settings.Set(SavedKeys::DiceLastPool, won.Pool);
  if (paidWithAd || IsCollectedFree()) {
    _collectedAd->Set(1);
    if (HasPaidAdThrow()) _adThrowPaid->Set(0);
  } else {
    _gainStartAt->Set(Time::Now());
    if (_freeThrowGiven->Value() > 0) _freeThrowGiven->Set(0);
    if (CollectedAd()) _collectedAd->Set(0);
  }
  SetState(CurrentState());
}

// In every frame, not once a second, so that no screen offers a free throw that is not yet saved as given.
Task<> FeatureDiceSystem::RunRefill() {
  while (true) {
    co_await NextFrame();
    CheckRefill();
  }
}

// A clock that went back never makes the free throw more than one period away, nor takes back a free throw
// that a period's end has given: that stays until it is thrown, as a refilled life stays.
void FeatureDiceSystem::CheckRefill() {
  if (_gainStartAt->Value() > Time::Now()) _gainStartAt->Set(Time::Now());
  if (IsCollectedFree()) return;
  if (_freeThrowGiven->Value() == 0) _freeThrowGiven->Set(1);
  if (_cachedState == State::AvailableFree) return;
  if (_cachedState == State::NotAvailable) _collectedAd->Set(0);
  SetState(State::AvailableFree);
}

void FeatureDiceSystem::SetState(State state) {
  _cachedState = state;
  _config->StateUpdatedEvent.Invoke();
}

void FeatureDiceSystem::OnGameEndedBegin(GameStateEventSO& ended) {
  if (ended.Flag() && IsAvailable()) ++_sessionCachedGamesCompleted;
}

Task<> FeatureDiceSystem::CheckAndShowOffer() {
  const bool isItsTurn =
      _sessionCachedGamesCompleted <= 1 || _sessionCachedGamesCompleted % _config->OfferEveryLevels == 0;
  if (IsCollectedFree() || !IsAvailable() || !isItsTurn || _sessionCachedOffered >= _config->OfferInSession)
    co_return;
  ++_sessionCachedOffered;
  co_await UIManager::ShowScreenWithResponse<ScreenFeatureDice>(
      [](ScreenFeatureDice& screen) { screen.Show(true); });
}

}  // namespace Vaskel
