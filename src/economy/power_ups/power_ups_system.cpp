/*
 * Decides which power-up popup is due at a level, and keeps the level's start waiting for the
 * tablet. CheckInitialPopups introduces the power-up that unlocks at the current level; if none
 * does, the game screen may offer the extra slot instead. Two saved values per power-up id keep
 * popups from returning: a seen flag, and the last level that made an offer.
 */
#include "economy/power_ups/power_ups_system.h"

#include <algorithm>

#include "board/tray/tray.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/saved/player_data.h"
#include "core/saved/saved_values.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/effects/game_effects_db.h"
#include "economy/power_ups/popups/popup_offer_buy_power_up.h"
#include "economy/power_ups/power_ups_tablet.h"
#include "economy/power_ups/tray_slot_extra_slot.h"
#include "ui/level_start/popup_new_power_up.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

int LevelIndex() {
  return Get<PlayerData>().LevelIndexData.Value();
}

PlayerFlag Seen(const GameEffectSO& powerUp) {
  return {PowerUpsSystem::SeenPowerUpKey(powerUp.Id), false};
}

}  // namespace

void PowerUpsSystem::Register() {
  GameServiceLocator::Register(*this);
}

void PowerUpsSystem::OnStart() {
  _db = Get<GameConfiguration>().PowerUpsDB.get();
  auto& states = Get<StateMachine>();
  states.StartingReset.SubscribePrepare(this, &PowerUpsSystem::OnStartingResetPrepare);
  states.GameEnded.SubscribeBegin(this, &PowerUpsSystem::OnGameEndedBegin);
}

void PowerUpsSystem::OnStartingResetPrepare() {
  // Locked before the tablet is asked for, so that the callback has a lock to release even if it
  // runs at once.
  Get<StateMachine>().StartingReset.IncrementLock(LOCK_POWERUPS);
  GameServiceLocator::GetWhenAvailable<PowerUpsTablet>(this, [this](PowerUpsTablet& tablet) {
    _powerUpsTablet = tablet;
    Get<StateMachine>().StartingReset.DecrementLock(LOCK_POWERUPS);
  });
}

void PowerUpsSystem::OnGameEndedBegin() {
  if (_powerUpsTablet) _powerUpsTablet->HideAnimated();
}

bool PowerUpsSystem::HasAnyUnlocked() const {
  return std::ranges::any_of(
      _db->GameEffects, [](const auto* powerUp) { return LevelIndex() >= powerUp->UnlocksAtLevelIndex(); });
}

PowerUpsSystem::Unlocked PowerUpsSystem::HasPowerUpUnlockedThisLevel() {
  Unlocked unlocked;
  for (GameEffectSO* powerUp : _db->WithExtraSlot()) {
    if (LevelIndex() == powerUp->UnlocksAtLevelIndex()) {
      // If two unlock at the same level, the later one in the list is returned.
      unlocked = {powerUp, Seen(*powerUp)};
    } else if (LevelIndex() > powerUp->UnlocksAtLevelIndex() && powerUp->Total() < 0) {
      // A negative total means unlimited uses. With an unlock at index 5 it lasts through level 5,
      // and the first check at 6 or later replaces it with RewardEOP.
      powerUp->Set(powerUp->RewardEOP);
    }
  }
  return unlocked;
}

Task<> PowerUpsSystem::CheckInitialPopups(bool forGameScreen) {
  if (!HasAnyUnlocked()) co_return;
  const Unlocked unlocked = HasPowerUpUnlockedThisLevel();
  GameEffectSO* powerUp = unlocked.FirstTimePowerUp;

  if (!powerUp) {
    if (forGameScreen) co_await OfferExtraSlot();
  } else if (!unlocked.AlreadySeen && (forGameScreen || powerUp != _db->PowerUpExtraSlot)) {
    // Saved before the wait, so that leaving with the popup open doesn't bring it back. An unseen
    // extra slot gets here only on the game screen.
    Seen(*powerUp).Set(true);
    co_await UIManager::ShowScreenWithResponse<PopupNewPowerUp>(
        [powerUp](PopupNewPowerUp& popup) { popup.Setup(*powerUp); });
  } else if (forGameScreen) {
    powerUp->OnFirstTimeClaim();
  }
}

Task<> PowerUpsSystem::OfferExtraSlot() {
  GameEffectSO* extraSlot = _db->PowerUpExtraSlot;
  const int level = LevelIndex();
  // Offers begin one level after the unlock: unlocked at 5, the slot can first be offered at 6.
  if (!extraSlot || extraSlot->UnlocksAtLevelIndex() >= level) co_return;
  if (!Get<GameConfiguration>().LevelsDB->GetLevel(level).Level.HardLevel) co_return;
  PlayerInt lastOffer(FlagPowerUpKey(extraSlot->Id), -1);
  if (lastOffer == level || Get<Tray>().TrayExtraSlot().IsActivated) co_return;

  co_await UIManager::ShowScreenWithResponse<PopupOfferBuyPowerUp>(
      [extraSlot](PopupOfferBuyPowerUp& popup) { popup.Setup(*extraSlot); });
  // Saved once the popup has closed, so that a retry of the same level doesn't repeat the offer.
  lastOffer.Set(level);
}

}  // namespace Vaskel
