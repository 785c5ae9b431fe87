/*
 * Builds the flying icon as a square holder with an image that fills it, and packs its arguments
 * into a prefab.
 */
#include "economy/fly/fly_reward.h"

#include <fmt/format.h>

namespace Vaskel {

Prefab FlyReward::Template(std::string sprite, SoundID onArriveSound, float size) {
  // The name carries all three arguments, so icons that differ in one get different names.
  return {fmt::format("FlyReward {} {} {}", sprite, static_cast<int>(onArriveSound), size),
          [=](Node& node) { node.Add<FlyReward>(sprite, onArriveSound, size); }};
}

void FlyReward::OnBuild() {
  VisualHolder = &GetNode().AddChild("VisualHolder", Centered({}, Vec2(_size)));
  Image = &VisualHolder->AddChild<pluck::Image>("Image", Fill(), _sprite);
}

}  // namespace Vaskel
