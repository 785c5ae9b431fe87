// Clips the drawing and the touches of everything below its node to the node's rectangle.
#pragma once

#include "engine/scene/component.h"

namespace pluck {

class Mask : public Component {
 public:
  static constexpr ComponentTag kTag = ComponentTag::Mask;
  ComponentTag Tag() const override { return kTag; }

 private:
  void OnPrepareDraw(Painter& painter) const override;
};

}  // namespace pluck
