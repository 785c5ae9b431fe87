// Children in a row or a column.
#pragma once

#include "engine/ui/layout/axis.h"
#include "engine/ui/layout/layout_group.h"

namespace pluck {

// Lines children up with a fixed gap between them. The base decides when to do so; this class
// measures the line and places each child.
class LinearLayout : public LayoutGroup {
 public:
  LinearLayout(Axis axis, float spacing) : _axis(axis), _spacing(spacing) {}

 protected:
  Vec2 Measure(const std::vector<Member>& members) const override;
  void PlaceMembers(const std::vector<Member>& members, const Rect& area) const override;

 private:
  Axis _axis;
  float _spacing;
};

}  // namespace pluck
