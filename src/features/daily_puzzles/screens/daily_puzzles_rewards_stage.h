// One chest on the month's bar. Its node stands on the bar's middle line.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Animator;
class Label;
struct Sprite;
}  // namespace pluck

namespace Vaskel {

class ImageDisplay;

class DailyPuzzlesRewardsStage : public Component {
 public:
  void Set(int stageIndex, int neededAmount, const Sprite* crownSprite, float crownZoom, bool isPassed,
           bool isCollected);
  void OnTap();

  // Where the chest stands, and its size.
  const Node& Chest() const { return *_availableFXHolder; }

 protected:
  void OnBuild() override;

 private:
  int _stageIndex = 0;
  Label* _neededAmount = nullptr;
  ImageDisplay* _imageDisplay = nullptr;
  Animator* _chestAnimator = nullptr;
  Node *_passedFXHolder = nullptr, *_availableFXHolder = nullptr, *_barIndicator = nullptr;
};

}  // namespace Vaskel
