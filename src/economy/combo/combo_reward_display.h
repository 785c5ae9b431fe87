// The badge in the middle of the combo meter, which shows what the tier will pay.
#pragma once

#include <functional>

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pluck {
class Animator;
class Image;
class ParticleSystem;
struct Sprite;
}  // namespace pluck

namespace Vaskel {

class ComboRewardDisplay : public Component {
 public:
  struct Parts {
    Node& HolderSliders;
    Node& HolderIcon;
    Image& Icon;
    Animator& RewardAnimator;
    ParticleSystem& RewardGivenFx;
  };

  explicit ComboRewardDisplay(const Parts& parts) : _parts(parts) {}

  // The bar swells or shrinks for a moment, and then the badge.
  void DisplayChange(bool increase);
  Task<> DisplayReward(std::function<void()> executeReward);
  void DisplayNewLevel(const Sprite* icon);
  // Also ends a change that still shows.
  void DisplayReset(const Sprite* icon);

 private:
  void EndChange();

  Parts _parts;
  Sequence _change;
};

}  // namespace Vaskel
