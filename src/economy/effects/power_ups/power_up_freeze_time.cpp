/*
 * Spends a use through the base class, then freezes the level's timer for the configured seconds.
 * The effect's own sound goes to the timer along with its icon, so only the tap sound is played
 * here.
 */
#include "economy/effects/power_ups/power_up_freeze_time.h"

#include "board/timer/time_system.h"
#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "engine/content/json.h"

namespace Vaskel {

PowerUpFreezeTimeSO::PowerUpFreezeTimeSO(const Json& json, const ContentReader& content)
    : GameEffectSO(json, content), _extraSeconds(json["extraSeconds"].Int(1)) {}

bool PowerUpFreezeTimeSO::Execute(Node* fromItem, bool free) {
  GameEffectSO::Execute(fromItem, free);
  Get<TimeSystem>().FreezeTime(_extraSeconds, FlightStart(fromItem), Icon,
                               Get<SoundManager>().Catalogue().GetGameEffectSound(*this));
  PlaySound(&SoundCatalogue::GameplayTap);
  return true;
}

}  // namespace Vaskel
