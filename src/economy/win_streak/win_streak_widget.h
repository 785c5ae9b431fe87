// The steps of the win streak side by side, over a bar that shows how far the player has come.
#pragma once

#include <vector>

#include "economy/reward_displays/mini_rewards_collection.h"

namespace Vaskel {

namespace kit {
class BarWidget;
}

class ImageDisplay;

// One step: its crown and its free boosters.
class WinStreakStage : public Component {
 public:
  void Set(const Sprite* crownSprite, float crownZoom, bool stageIsActive,
           const std::vector<EffectAmount>& rewardsBoosters);

 protected:
  void OnBuild() override;

 private:
  ImageDisplay* _imageDisplay = nullptr;
  MiniRewardsCollection* _miniRewardsCollection = nullptr;
  std::vector<Node*> _activeFXHolder;
};

// For a dark ground.
class WinStreakWidget : public Component {
 public:
  static constexpr Vec2 kSize{770, 380};

  // False, and nothing changes, while the streak isn't available. `fakeValue` shows a bar that has just
  // begun.
  bool Setup(bool fakeValue = false);

 protected:
  void OnBuild() override;

 private:
  WinStreakStage& AddStage();

  Node* _stagesHorizontal = nullptr;
  kit::BarWidget* _slider = nullptr;
};

}  // namespace Vaskel
