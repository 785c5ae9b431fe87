/*
 * Shares a pool of cell nodes among the items in sight. Each scroll and layout runs Recycle, which
 * frees the slots that left the visible range and has Show bind the new items to spare slots,
 * adding a cell only when none is spare.
 */
#include "engine/ui/scroll/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pluck {

void RecyclingList::OnBuild() {
  ScrollView::OnBuild();
  OnScrolled.Subscribe(this, &RecyclingList::Recycle);
}

void RecyclingList::SetCells(std::function<void(Node&)> make, std::function<void(Node&, int)> bind) {
  _make = std::move(make);
  _bind = std::move(bind);
}

void RecyclingList::SetCount(int count) {
  _count = std::max(count, 0);
  Placement placement = Content().GetPlacement();
  // The last cell's spacing gives way to the closing padding: 3 cells of 100, spacing 10 and
  // padding 20 make 350 - 10 + 20 = 360.
  placement.Size[Along(GetAxis())] = StartOf(_count) - _metrics.Spacing + _metrics.Padding;
  Content().Place(placement);

  for (Slot& slot : _slots) slot.Index = kSpare;
  // Without a remembered range, Recycle can't return early and binds everything in sight again.
  _shown.reset();
  if (Offset() > MaxOffset()) SetOffset(MaxOffset());
  Recycle();
}

RecyclingList::Range RecyclingList::Visible() const {
  const float start = Offset() - _metrics.Padding;
  // Adding the spacing leaves out a cell of which only the gap behind it is in sight: with cells
  // of 100 and spacing 10, a start of 105 gives 115 / 110, so item 1 is first.
  const auto first = static_cast<int>(std::floor((start + _metrics.Spacing) / Pitch()));
  const auto end = static_cast<int>(std::ceil((start + ViewLength()) / Pitch()));
  return {std::clamp(first, 0, _count), std::clamp(end, 0, _count)};
}

Node* RecyclingList::CellOf(int index) const {
  const auto slot = std::ranges::find(_slots, index, &Slot::Index);
  return slot == _slots.end() || index == kSpare ? nullptr : slot->Cell;
}

float RecyclingList::OffsetOf(int index, float alignment) const {
  return StartOf(index) - (ViewLength() - _metrics.CellSize) * alignment;
}

Placement RecyclingList::PlacementOf(int index) const {
  const float middle = StartOf(index) + _metrics.CellSize / 2;
  if (GetAxis() == Axis::Vertical) return Band(Anchor::Top, -middle, _metrics.CellSize);
  return {Anchor::BottomLeft, Anchor::TopLeft, Anchor::Center, {middle, 0}, {_metrics.CellSize, 0}};
}

void RecyclingList::Recycle() {
  const Range visible = Visible();
  if (std::exchange(_shown, visible) == visible) return;
  // Slots are freed before any is filled, so that Show can reuse them. Items still in sight keep
  // their cells and aren't bound again.
  for (Slot& slot : _slots) {
    if (visible.Contains(slot.Index)) continue;
    slot.Index = kSpare;
    slot.Cell->SetActive(false);
  }
  for (int index = visible.First; index < visible.End; ++index) {
    if (!CellOf(index)) Show(index);
  }
}

void RecyclingList::Show(int index) {
  auto slot = std::ranges::find(_slots, kSpare, &Slot::Index);
  if (slot == _slots.end()) {
    Node& made = Content().AddChild("Cell", PlacementOf(index));
    _make(made);
    slot = _slots.insert(_slots.end(), {&made});
  }
  slot->Index = index;
  _bind(slot->Cell->Place(PlacementOf(index)).SetActive(true), index);
}

}  // namespace pluck
