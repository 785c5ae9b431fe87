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

// It looks every second, hidden or not, so it comes and goes with the sale's window.
class ImpulseOfferHomeButton : public Component {
 public:
  void RefreshVisuals();
  void OnClick();
  void TriggerVisualAvailableAnimation();

 protected:
  void OnBuild() override;
  void OnCreate() override { FollowTheWindow(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> FollowTheWindow();
  void ShowTimeLeft();

  Animator* _visualsAnimator = nullptr;
  Label* _title = nullptr;
  Task<> _refreshing, _beckoning;
};

}  // namespace Vaskel
