// Sends the tray's rightmost resting cube back into the shape.
#pragma once

#include "economy/effects/game_effect.h"

namespace Vaskel {

class PowerUpUndoSO : public GameEffectSO {
 public:
  PowerUpUndoSO(const Json& json, const ContentReader& content) : GameEffectSO(json, content) {}

  bool Execute(Node* fromItem, bool free) override;
};

}  // namespace Vaskel
