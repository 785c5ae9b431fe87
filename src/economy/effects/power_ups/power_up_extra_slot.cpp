/*
 * Unlocks the tray's extra slot, then spends a use through the base class, plays the effect's
 * sound and returns true.
 */
#include "economy/effects/power_ups/power_up_extra_slot.h"

#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "economy/power_ups/tray_slot_extra_slot.h"

namespace Vaskel {

bool PowerUpExtraSlotSO::Execute(Node* fromItem, bool free) {
  Get<Tray>().TrayExtraSlot().Unlock();
  GameEffectSO::Execute(fromItem, free);
  PlayEffectSound();
  return true;
}

}  // namespace Vaskel
