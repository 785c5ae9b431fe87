/*
 * Keeps a fixed set of holder nodes, centres as many as are asked for and hands them out in turn.
 */
#include "board/tray/presentation_area.h"

#include <algorithm>

namespace Vaskel {
namespace {

// A hovering cube is twice as large as one in a slot.
constexpr float kHolderPitch = 310;

}  // namespace

void PresentationArea::OnBuild() {
  for (Node*& item : _items) item = &GetNode().AddChild("Holder");
  PrepareFor(kHolderCount);
}

void PresentationArea::PrepareFor(int amount) {
  // The index at the centre, which may fall between two holders: for two it is 0.5, which puts
  // them at -155 and 155.
  const float middle = static_cast<float>(std::min(amount, kHolderCount) - 1) / 2;
  for (int i = 0; i < kHolderCount; ++i) {
    _items[i]
        ->SetActive(i < amount)
        .SetAnchoredPosition({(static_cast<float>(i) - middle) * kHolderPitch, 0});
  }
  _pendingIndex = 0;
}

PresentationArea::Stop PresentationArea::GetNextHolder() {
  const int index = std::min(_pendingIndex++, kHolderCount - 1);
  return {*_items[index], index};
}

}  // namespace Vaskel
