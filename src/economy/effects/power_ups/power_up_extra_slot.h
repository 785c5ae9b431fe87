// Opens the tray's extra slot for the rest of the level.
#pragma once

#include "economy/effects/game_effect.h"

namespace Vaskel {

class PowerUpExtraSlotSO : public GameEffectSO {
 public:
  PowerUpExtraSlotSO(const Json& json, const ContentReader& content) : GameEffectSO(json, content) {}

  bool Execute(Node* fromItem, bool free) override;
};

}  // namespace Vaskel
