// Deals the cubes anew over the cells that they fill. Obstacles keep their cells.
#pragma once

#include "board/shape/shape_displayer.h"
#include "economy/effects/game_effect.h"

namespace Vaskel {

class PowerUpShuffleSO : public GameEffectSO {
 public:
  PowerUpShuffleSO(const Json& json, const ContentReader& content) : GameEffectSO(json, content) {}

  bool Execute(Node* fromItem, bool free) override;
  // The next cube of the trio that is dealt near the front, which is added to `preMatch`; or null.
  static CubeElement* GetRandomCubeForPreMatch(CubeList& preMatch, const CubeList& remaining);
};

}  // namespace Vaskel
