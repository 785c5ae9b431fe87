// The slot at the tray's right end, which a power-up opens for the rest of a level.
#pragma once

#include "board/tray/tray_slot.h"

namespace Vaskel {

class GameEffectSO;

class TraySlotExtraSlot : public TraySlot {
 public:
  TraySlotExtraSlot() { IsActivated = false; }

  // Null when the game has no such power-up.
  void Setup(const GameEffectSO* config) { _linkedConfig = config; }
  // From the level that unlocks the power-up.
  bool IsAvailable() const override;
  void Unlock();

 private:
  const GameEffectSO* _linkedConfig = nullptr;
};

}  // namespace Vaskel
