#include "economy/power_ups/tray_slot_extra_slot.h"

#include "board/tray/tray.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/game_effect.h"

namespace Vaskel {

bool TraySlotExtraSlot::IsAvailable() const {
  return _linkedConfig && Get<PlayerData>().LevelIndexData.Value() >= _linkedConfig->UnlocksAtLevelIndex();
}

void TraySlotExtraSlot::Unlock() {
  IsActivated = true;
  Get<Tray>().LoadAvailableSlots(true);
}

}  // namespace Vaskel
