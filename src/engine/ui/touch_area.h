// A rectangle of the interface that stops fingers, and the base of the widgets that answer them.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace pluck {

class TouchArea : public Component {
 public:
  TouchArea();

  // The area that a finger at that pixel meets: the one drawn last.
  static TouchArea* At(Vec2 screenPoint);

  // Where a pixel falls in the node's own space. Very far away for a node that isn't seen.
  static Vec2 ToLocal(const Node& node, Vec2 screenPoint);
  Vec2 ToLocal(Vec2 screenPoint) const { return ToLocal(GetNode(), screenPoint); }
  Vec2 ScreenCenter() const;

 protected:
  // The node's rectangle. A blocker with a hole overrides this.
  virtual bool Contains(Vec2 local) const;
  // No group above has shut it off.
  bool GroupsAllowInteraction() const;

  // An area holds one finger at a time, from OnPress to OnRelease, and only while it answers.
  virtual bool Answers() const { return false; }
  // Takes over a finger that came down on an area below this node.
  virtual bool Steals(const Finger& /*finger*/) const { return false; }
  virtual void OnPress(const Finger& /*finger*/) {}
  // Each frame. `inside` says whether the finger still meets this area.
  virtual void OnHold(const Finger& /*finger*/, bool /*inside*/) {}
  // `tapped` is false when the finger lifted elsewhere, or was taken away.
  virtual void OnRelease(const Finger& /*finger*/, bool /*tapped*/) {}

 private:
  friend class TouchRouter;
};

}  // namespace pluck
