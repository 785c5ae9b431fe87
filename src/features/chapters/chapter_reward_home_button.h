// The home view's bar of the current chapter. It fills and opens a chest for each chapter that was passed.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pluck {
class Animator;
class Image;
}  // namespace pluck

namespace Vaskel {

namespace kit {
class BarWidget;
}
class ChapterRewardSystem;

class ChapterRewardHomeButton : public Component {
 public:
  // A full bar is shown as the empty one of the next chapter.
  void Show0Based(int lastTotalSteps, int lastCurrentStepNumber, int nextTotalSteps);
  void ShowFullBased(int lastTotalSteps, int lastCurrentStepNumber);

 protected:
  void OnBuild() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowStored(ChapterRewardSystem& chapters);
  Task<> CatchUp();
  Task<> Advance(int step, int totalSteps);
  void PlayReceive();

  kit::BarWidget* _slider = nullptr;
  Image* _chest = nullptr;
  Node* _scaleHolder = nullptr;
  Animator* _visualsAnimator = nullptr;
  Tween _punch;
  Task<> _catchingUp;
};

}  // namespace Vaskel
