// The home view's way back to the timed sale, with the time that is left.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace pluck {
class Animator;
class Label;
}  // namespace pluck

namespace Vaskel {

// Once it has hidden itself, it stays away for the rest of the run.
class ImpulseOfferHomeButton : public Component {
 public:
  void RefreshVisuals();
  void OnClick();
  void TriggerVisualAvailableAnimation();

 protected:
  void OnBuild() override;
  void OnCreate() override { ShowIfAvailable(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> ShowIfAvailable();
  void ShowTimeLeft();

  Animator* _visualsAnimator = nullptr;
  Label* _title = nullptr;
  Task<> _refreshing, _beckoning;
};

}  // namespace Vaskel
