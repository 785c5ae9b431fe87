/*
 * Makes a flying icon that begins as "white" with no sound, so Setup has to give it the effect's
 * icon and arrival sound before it flies.
 */
#include "economy/effects/game_effect_fly_reward.h"

#include "economy/effects/game_effect.h"

namespace Vaskel {
namespace {

constexpr float kIconSize = 130;

}  // namespace

Prefab GameEffectFlyReward::Template() {
  return {"GameEffectFlyReward", [](Node& node) { node.Add<GameEffectFlyReward>(); }};
}

GameEffectFlyReward::GameEffectFlyReward() : FlyReward("white", SoundID::None, kIconSize) {}

void GameEffectFlyReward::Setup(const GameEffectSO& effect) {
  Image->SetSprite(effect.Icon);
  OnArriveSound = effect.ArriveSound;
}

}  // namespace Vaskel
