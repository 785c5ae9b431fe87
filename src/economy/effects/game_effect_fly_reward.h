// The flying icon that shows a power-up or a booster.
#pragma once

#include "economy/fly/fly_reward.h"

namespace Vaskel {

class GameEffectSO;

class GameEffectFlyReward : public FlyReward {
 public:
  static Prefab Template();

  GameEffectFlyReward();

  void Setup(const GameEffectSO& effect);
};

}  // namespace Vaskel
