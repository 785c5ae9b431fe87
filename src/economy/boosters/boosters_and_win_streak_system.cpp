/*
 * Holds the choice of boosters for the next start and turns it, with the win streak's reward, into
 * effects on the board. The choice is an optional list: no list means that no offer was made, and
 * an empty one that the player chose nothing. PreparePendingBoosters reads the list without
 * clearing it, and ApplyPendingBoosters clears it before anything else, so a caller must prepare
 * first.
 */
#include "economy/boosters/boosters_and_win_streak_system.h"

#include <algorithm>

#include "core/config/game_configuration.h"
#include "core/config/level_data.h"
#include "core/flow/game_mode_layer.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/boosters/popup_offer_booster.h"
#include "economy/effects/game_effects_db.h"
#include "economy/win_streak/win_streak_configuration.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

// The shape has appeared by then.
constexpr Seconds kStartDelay = 700ms;
constexpr Seconds kDarkenTime = 250ms;
constexpr Seconds kBetweenUsesTime = 100ms;

int LevelIndex() {
  return Get<PlayerData>().LevelIndexData.Value();
}

bool IsPlaying() {
  const auto& states = Get<StateMachine>();
  return states.IsIn(states.ActivePlay);
}

}  // namespace

// A booster has one entry, which keeps the place of its first addition. Two free uses from the
// streak and then one chosen by the player make a Total of 3 with 2 Free.
void PendingBoosters::Add(GameEffectSO& booster, int uses, bool free) {
  const auto found = std::ranges::find(Entries, &booster, &Uses::Booster);
  Uses& entry = found != Entries.end() ? *found : Entries.emplace_back(Uses{.Booster = &booster});
  entry.Total += uses;
  if (free) entry.Free += uses;
}

bool PendingBoosters::BlocksGameplay() const {
  return std::ranges::any_of(Entries, [](const Uses& uses) { return uses.Booster->BlocksGameplay; });
}

void BoostersAndWinStreakSystem::Register() {
  GameServiceLocator::Register(*this);
}

void BoostersAndWinStreakSystem::OnStart() {
  // A raw pointer, so the configuration must keep this database alive for as long as the system
  // uses it.
  _db = Get<GameConfiguration>().BoostersDB.get();
  auto& states = Get<StateMachine>();
  // Nothing here lowers the flag again, so AreSuppressed treats the starts before the first play
  // differently from all later ones.
  states.ActivePlay.SubscribeBegin(this, [this] { _firstTimeStarted = true; });
  // A choice made as a level is lost is for the retry that follows at once. Home, the next start makes its
  // own offer.
  states.Menu.SubscribePrepare(this, [this] { ResetBoosterOffer(); });
}

// A negative unlock index never counts as unlocked.
bool BoostersAndWinStreakSystem::HasBoostersUnlocked() const {
  return std::ranges::any_of(_db->GameEffects, [](const GameEffectSO* booster) {
    return booster->UnlocksAtLevelIndex() >= 0 && booster->UnlocksAtLevelIndex() <= LevelIndex();
  });
}

// If several boosters unlock at this level, the last one in the database wins.
GameEffectSO* BoostersAndWinStreakSystem::FirstTimeBooster() const {
  GameEffectSO* last = nullptr;
  for (GameEffectSO* booster : _db->GameEffects) {
    if (booster->UnlocksAtLevelIndex() == LevelIndex()) last = booster;
  }
  return last;
}

// A daily puzzle with the win streak available is never suppressed. Elsewhere offers are free to
// appear until play has begun once; after that they need the full mode or a hard level.
bool BoostersAndWinStreakSystem::AreSuppressed() const {
  const auto& config = Get<GameConfiguration>();
  const bool isDailyPuzzle = Get<StateMachine>().GameMode.Value() == GameMode::DailyPuzzle;
  if (isDailyPuzzle && config.WinStreakConfig->WinStreakIsAvailable()) return false;
  return _firstTimeStarted && !config.FullModeStartUpBoosters() &&
         !GameModeLayer::Get().GetCurrentLevelData().Level.HardLevel;
}

Task<std::shared_ptr<OfferBoosterResponse>> BoostersAndWinStreakSystem::CheckInitialPopups() {
  // An offer that was already shown counts even if nothing was picked in it, so a choice made for
  // a retry isn't asked for twice.
  if (AreSuppressed() || !HasBoostersUnlocked() || BoostersWereChosen()) co_return nullptr;
  if (GameEffectSO* booster = FirstTimeBooster()) booster->OnFirstTimeClaim();
  co_return co_await UIManager::ShowScreenWithResponse<PopupOfferBooster, OfferBoosterResponse>();
}

bool BoostersAndWinStreakSystem::IsChosen(const GameEffectSO& booster) const {
  return _pendingStartWithBoosters && std::ranges::count(*_pendingStartWithBoosters, &booster) > 0;
}

void BoostersAndWinStreakSystem::ToggleChoice(GameEffectSO& booster) {
  if (!_pendingStartWithBoosters) return;
  // An erase count of 0 means that the booster wasn't chosen, so it is added at the end, which
  // keeps the order of choosing.
  if (std::erase(*_pendingStartWithBoosters, &booster) == 0) _pendingStartWithBoosters->push_back(&booster);
}

PendingBoosters BoostersAndWinStreakSystem::PreparePendingBoosters() const {
  PendingBoosters pending;
  // The streak's uses go in first, so its boosters also act first. The reward is null when there
  // is nothing to give.
  if (const WinStreakReward* reward = Get<GameConfiguration>().WinStreakConfig->GetCurrentRewards()) {
    for (const auto& [booster, uses] : reward->Boosters) pending.Add(*booster, uses, true);
  }
  if (_pendingStartWithBoosters) {
    for (GameEffectSO* booster : *_pendingStartWithBoosters) pending.Add(*booster, 1, false);
  }
  return pending;
}

// The boosters are taken by value because the coroutine outlives the call, and the loop's
// references point into its own copy.
Task<> BoostersAndWinStreakSystem::ApplyPendingBoosters(PendingBoosters totalBoosters, bool delayed) {
  // Before the waits, in which the player may already be choosing for a restart.
  ResetBoosterOffer();
  if (delayed) co_await Delay(kStartDelay);

  auto& level = Get<LevelManager>();
  // Play is awaited before each booster, not before each of its uses. Darkness likewise spans all
  // the uses of one booster.
  for (const auto& [booster, total, free] : totalBoosters.Entries) {
    // Nothing is spent unseen behind a popup.
    if (!IsPlaying()) co_await WaitUntil(IsPlaying);
    if (booster->NeedsDarkness) {
      level.FadeToDark(true);
      co_await Delay(kDarkenTime);
    }
    for (int use = 0; use < total; ++use) {
      // The free uses come first: with a total of 3 and 2 free, uses 0 and 1 pass true and use 2
      // passes false.
      booster->Execute(&Get<UIManager>().OnTopCanvas(), use < free);
      co_await Delay(kBetweenUsesTime);
    }
    if (booster->NeedsDarkness) level.FadeToDark(false);
  }
}

}  // namespace Vaskel
