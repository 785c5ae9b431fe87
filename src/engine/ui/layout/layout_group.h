// Base of the components that place their node's active children.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pluck {

// Children keep their own sizes. They are placed before drawing, and again only when one of them comes, goes
// or changes size, so a tween may move them in between.
class LayoutGroup : public Component {
 public:
  // Places the children now, and those of the groups among them, for code that can't wait for the frame's
  // end.
  void Arrange();

  // The point of the node's rectangle at which the children gather.
  LayoutGroup& Align(Vec2 anchor);
  LayoutGroup& Pad(Insets padding);
  // The node takes the size of its children, on each axis on which it isn't stretched.
  LayoutGroup& FitContent();

 protected:
  struct Member {
    Handle<Node> Child;
    Vec2 Size;
  };

  // The room that the members take.
  virtual Vec2 Measure(const std::vector<Member>& members) const = 0;
  // `area` has that size, and is measured from the point at which the children gather.
  virtual void PlaceMembers(const std::vector<Member>& members, const Rect& area) const = 0;

  Vec2 Alignment() const { return _alignment; }
  // Puts the member's middle there. An axis on which it is stretched is left alone.
  void Put(const Member& member, Vec2 center) const;

 private:
  void OnLayout() override { Refresh(); }
  void Refresh();
  bool HasChanged() const;

  Vec2 _alignment = Anchor::Center;
  Insets _padding;
  bool _fitsContent = false;
  bool _stale = true;
  std::vector<Member> _members;
};

}  // namespace pluck
