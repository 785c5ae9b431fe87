// What giving up would cost: a life, the road items of this level, the win streak.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class BreakingHeart;
class IdleHorizontalPresenter;
class ImageDisplay;
class MiniRewardsCollection;

// Its pages take turns in a well, over a line that says it in words.
class LossesDisplay : public Component {
 public:
  static constexpr float kHeight = 500;

  // Then follows the lives while it is open: infinite lives may end, or the clock go back into them.
  void Setup();
  // Once the player has confirmed, it shows what was taken then, and no longer follows the lives.
  void StopFollowing() { _followsLives = false; }
  // Brings its page back first.
  void BreakHeart();

 protected:
  void OnBuild() override;
  void OnUpdate() override;

 private:
  Node* _holder = nullptr;
  IdleHorizontalPresenter* _horizontalPresenter = nullptr;
  // The two pages, each 780 by 300. The first is a row, which begins with the heart.
  Node* _basicsHolder = nullptr;
  Node* _winStreakHolder = nullptr;
  BreakingHeart* _breakHeartAnimation = nullptr;
  ImageDisplay* _crownDisplay = nullptr;
  MiniRewardsCollection* _miniRewards = nullptr;
  // Stands in for them when nothing but the level itself is lost.
  Node* _progressOnly = nullptr;
  Label* _detailsText = nullptr;
  bool _showsLife = false;
  bool _followsLives = false;
};

}  // namespace Vaskel
