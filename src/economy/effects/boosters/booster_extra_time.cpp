/*
 * Spends one use through the base class, then adds the configured seconds to the level's timer,
 * passing on where the flight starts when there is a source node.
 */
#include "economy/effects/boosters/booster_extra_time.h"

#include "board/timer/time_system.h"
#include "core/services/game_service_locator.h"
#include "engine/content/json.h"

namespace Vaskel {

BoosterExtraTimeSO::BoosterExtraTimeSO(const Json& json, const ContentReader& content)
    : GameEffectSO(json, content), _extraSeconds(json["extraSeconds"].Int(1)) {}

bool BoosterExtraTimeSO::Execute(Node* fromItem, bool free) {
  GameEffectSO::Execute(fromItem, free);
  Get<TimeSystem>().AddTime(_extraSeconds, FlightStart(fromItem), true);
  PlayEffectSound();
  return true;
}

}  // namespace Vaskel
