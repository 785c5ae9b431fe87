// Introduces each power-up at its level, and offers the extra slot before hard levels.
#pragma once

#include <string>
#include <string_view>

#include "core/saved/saved_keys.h"
#include "core/services/late_start_system.h"
#include "engine/task/task.h"

namespace Vaskel {

class GameEffectSO;
class PowerUpsDBScriptableObject;
class PowerUpsTablet;

class PowerUpsSystem : public LateStartSystem {
 public:
  static constexpr const char* LOCK_POWERUPS = "powerups";

  struct Unlocked {
    GameEffectSO* FirstTimePowerUp = nullptr;
    // Its popup has been opened before.
    bool AlreadySeen = false;

    explicit operator bool() const { return FirstTimePowerUp != nullptr; }
  };

  static std::string SeenPowerUpKey(std::string_view id) { return SavedKeys::SeenPowerUp.With(id); }
  static std::string FlagPowerUpKey(std::string_view id) { return SavedKeys::PowerUpOffered.With(id); }

  void Register() override;
  void OnStart() override;

  // Of the tablet's.
  bool HasAnyUnlocked() const;
  // It also ends the unlimited uses that an earlier level gave.
  Unlocked HasPowerUpUnlockedThisLevel();
  // Ends when the popup that is due, if any, has closed.
  Task<> CheckInitialPopups(bool forGameScreen);

 private:
  void OnStartingResetPrepare();
  void OnGameEndedBegin();
  Task<> OfferExtraSlot();

  const PowerUpsDBScriptableObject* _db = nullptr;
  Handle<PowerUpsTablet> _powerUpsTablet;
};

}  // namespace Vaskel
