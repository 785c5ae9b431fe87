// Stops the level's timer for a while.
#pragma once

#include "economy/effects/game_effect.h"

namespace Vaskel {

class PowerUpFreezeTimeSO : public GameEffectSO {
 public:
  PowerUpFreezeTimeSO(const Json& json, const ContentReader& content);

  bool Execute(Node* fromItem, bool free) override;

 private:
  std::chrono::seconds _extraSeconds;
};

}  // namespace Vaskel
