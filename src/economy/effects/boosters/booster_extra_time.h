// Adds seconds to the level's timer.
#pragma once

#include "economy/effects/game_effect.h"

namespace Vaskel {

class BoosterExtraTimeSO : public GameEffectSO {
 public:
  BoosterExtraTimeSO(const Json& json, const ContentReader& content);

  bool Execute(Node* fromItem, bool free) override;

 private:
  std::chrono::seconds _extraSeconds;
};

}  // namespace Vaskel
