// A rectangle of the interface that stops fingers, and the base of the widgets that answer them.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace pluck {

class TouchArea : public Component {
 public:
  // The area that a finger at that pixel meets: the one drawn last.
  static TouchArea* At(Vec2 screenPoint);

  // Where a pixel falls in the node's own space.
  Vec2 ToLocal(Vec2 screenPoint) const;
  Vec2 ScreenCenter() const;

 protected:
  // The node's rectangle. A blocker with a hole overrides this.
  virtual bool Contains(Vec2 local) const;
};

}  // namespace pluck
