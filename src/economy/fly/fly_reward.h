// The icon that flies into a counter.
#pragma once

#include <string>

#include "core/audio/sound_clip.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"

namespace Vaskel {

class FlyReward : public Component {
 public:
  // Side of the square holder that OnBuild makes.
  static constexpr float kDefaultSize = 96;

  static Prefab Template(std::string sprite, SoundID onArriveSound, float size = kDefaultSize);

  FlyReward(std::string sprite, SoundID onArriveSound, float size)
      : OnArriveSound(onArriveSound), _sprite(std::move(sprite)), _size(size) {}

  // AnimatedAmountText plays it when the icon lands; None is silent.
  SoundID OnArriveSound;
  // Both pointers stay null until OnBuild has run, so the sprite can't be swapped before then.
  Node* VisualHolder = nullptr;
  pluck::Image* Image = nullptr;

 protected:
  void OnBuild() override;

 private:
  std::string _sprite;
  float _size;
};

}  // namespace Vaskel
