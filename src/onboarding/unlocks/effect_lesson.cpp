/*
 * Finds the configured effect that a lesson is about, by the id the lesson was built with.
 */
#include "onboarding/unlocks/effect_lesson.h"

#include <stdexcept>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/game_effects_db.h"

namespace Vaskel {

const GameEffectSO& EffectLesson::Effect() const {
  const auto& config = Get<GameConfiguration>();
  // May be null, and is compared before the searches. Power-ups come before boosters, so a
  // power-up wins if both share an id.
  const GameEffectSO* extraSlot = config.PowerUpsDB->PowerUpExtraSlot;
  if (extraSlot && extraSlot->Id == _effectId) return *extraSlot;
  if (const GameEffectSO* powerUp = config.PowerUpsDB->Find(_effectId)) return *powerUp;
  if (const GameEffectSO* booster = config.BoostersDB->Find(_effectId)) return *booster;
  throw std::out_of_range("A lesson needs the effect " + std::string(_effectId));
}

}  // namespace Vaskel
