// A hand that taps once, for the tray demonstration.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Animation;
}

namespace Vaskel {

class HandAnimationTap : public Component {
 public:
  void ShowAt(Vec3 worldPosition);
  void Hide();
  // Along the canvas camera's line of sight, at the depth of the hand's parent.
  Vec3 WorldToCanvasPoint(Vec3 worldPosition) const;

 private:
  void OnBuild() override;

  Animation* _animation = nullptr;
};

}  // namespace Vaskel
