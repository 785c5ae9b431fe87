// Destroys three cubes of a kind near the front of the shape. They make no match.
#pragma once

#include "economy/effects/game_effect.h"
#include "engine/scene/object_pool.h"

namespace Vaskel {

class BoosterLightningSO : public GameEffectSO {
 public:
  BoosterLightningSO(const Json& json, const ContentReader& content);

  // The use is spent even when there is nothing to strike.
  bool Execute(Node* fromItem, bool free) override;

 private:
  Prefab _cubeDestroyFX;
};

}  // namespace Vaskel
