/*
 * Remembers in _members which children took part and how large they were, and places them again
 * only when that no longer holds or a setting has changed. Refresh measures the members, has the
 * subclass place them through Put, and may then resize the node, which can set off the group round
 * it.
 */
#include "engine/ui/layout/layout_group.h"

namespace pluck {
namespace {

bool TakesPart(const Node& child) {
  return child.IsActiveSelf() && !child.IsDestroyPending();
}

bool IsStretched(const Placement& placement, int axis) {
  return placement.AnchorMin[axis] != placement.AnchorMax[axis];
}

// What is stretched follows the group's size, and so has no say in it.
Vec2 OwnSize(const Node& child) {
  const Placement placement = child.GetPlacement();
  return {IsStretched(placement, 0) ? 0 : placement.Size.x, IsStretched(placement, 1) ? 0 : placement.Size.y};
}

}  // namespace

void LayoutGroup::Arrange() {
  // Inner groups go first, since fitting their content can change the sizes that this group
  // measures.
  for (const Node& child : GetNode().Children()) {
    if (auto* group = child.GetComponent<LayoutGroup>()) group->Arrange();
  }
  Refresh();
}

LayoutGroup& LayoutGroup::Align(Vec2 anchor) {
  _alignment = anchor;
  // HasChanged looks only at the children, so a new setting has to ask for the next placing
  // itself.
  _stale = true;
  return *this;
}

LayoutGroup& LayoutGroup::Pad(Insets padding) {
  _padding = padding;
  _stale = true;
  return *this;
}

LayoutGroup& LayoutGroup::FitContent() {
  _fitsContent = _stale = true;
  return *this;
}

void LayoutGroup::Put(const Member& member, Vec2 center) const {
  Placement placement = member.Child->GetPlacement();
  for (int axis = 0; axis < 2; ++axis) {
    if (IsStretched(placement, axis)) continue;
    placement.AnchorMin[axis] = placement.AnchorMax[axis] = _alignment[axis];
    // Moves from the member's middle to its pivot: a pivot of 0 on a size of 100 lies 50 before
    // the middle.
    placement.Position[axis] = center[axis] + (placement.Pivot[axis] - 0.5f) * member.Size[axis];
  }
  member.Child->Place(placement);
}

bool LayoutGroup::HasChanged() const {
  std::size_t count = 0;
  for (const Node& child : GetNode().Children()) {
    if (!TakesPart(child)) continue;
    // One child more than last time. This also keeps the index below within _members.
    if (count == _members.size()) return true;
    const Member& member = _members[count++];
    if (member.Child != &child || member.Size != OwnSize(child)) return true;
  }
  return count != _members.size();
}

void LayoutGroup::Refresh() {
  if (!_stale && !HasChanged()) return;
  _stale = false;
  Node& node = GetNode();
  _members.clear();
  for (Node& child : node.Children()) {
    if (TakesPart(child)) _members.push_back({child, OwnSize(child)});
  }

  const Vec2 content = Measure(_members);
  const Vec2 padded = content + Vec2(_padding.Left + _padding.Right, _padding.Top + _padding.Bottom);
  // With content 200 wide, 20 of padding on the left and alignment 0.5, the area runs from 20 -
  // 110 = -90 to 110.
  const Vec2 corner = Vec2(_padding.Left, _padding.Bottom) - padded * _alignment;
  PlaceMembers(_members, {corner, corner + content});
  if (!_fitsContent) return;

  Placement placement = node.GetPlacement();
  for (int axis = 0; axis < 2; ++axis) {
    if (!IsStretched(placement, axis)) placement.Size[axis] = padded[axis];
  }
  node.Place(placement);
  // The group round this one may have had its turn already.
  if (auto* outer = node.Parent()->GetComponent<LayoutGroup>(); outer && outer->IsEnabled()) outer->Refresh();
}

}  // namespace pluck
