/*
 * Adds up the members along the axis and takes the largest across it, then places them one after
 * another from the left or the top.
 */
#include "engine/ui/layout/linear_layout.h"

#include <algorithm>

namespace pluck {

Vec2 LinearLayout::Measure(const std::vector<Member>& members) const {
  const int along = Along(_axis), across = 1 - along;
  Vec2 size(0);
  for (const Member& member : members) {
    size[along] += member.Size[along] + _spacing;
    size[across] = std::max(size[across], member.Size[across]);
  }
  // No gap follows the last member: three of 100 with spacing 10 take 330 - 10 = 320.
  if (!members.empty()) size[along] -= _spacing;
  return size;
}

void LinearLayout::PlaceMembers(const std::vector<Member>& members, const Rect& area) const {
  const int along = Along(_axis);
  float edge = _axis == Axis::Horizontal ? area.Min.x : area.Max.y;
  for (const Member& member : members) {
    Vec2 center = area.Min + (area.Size() - member.Size) * Alignment() + member.Size / 2.0f;
    // Replaces the aligned value along the axis.
    center[along] = edge + Onward(_axis) * member.Size[along] / 2;
    edge += Onward(_axis) * (member.Size[along] + _spacing);
    Put(member, center);
  }
}

}  // namespace pluck
