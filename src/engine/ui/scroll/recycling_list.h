// A scroll view over any number of equal cells, of which only those in sight exist.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/scroll/scroll_view.h"

namespace pluck {

//   list.SetCells<ScoreCell>([this](ScoreCell& cell, int index) { cell.Show(_scores[index]); });
//   list.SetCount(std::ssize(_scores));
class RecyclingList : public ScrollView {
 public:
  struct Metrics {
    // Along the axis; across it a cell is as large as the view.
    float CellSize = 100;
    float Spacing = 0;
    // Before the first cell and after the last.
    float Padding = 0;
  };
  // From First up to, but not including, End.
  struct Range {
    int First = 0, End = 0;

    bool Contains(int index) const { return index >= First && index < End; }
    bool operator==(const Range&) const = default;
  };

  explicit RecyclingList(Metrics metrics, Axis axis = Axis::Vertical) : ScrollView(axis), _metrics(metrics) {}

  // `make` furnishes a new cell's node; `bind` shows an item in it. Call it once, before SetCount.
  void SetCells(std::function<void(Node& cell)> make, std::function<void(Node& cell, int index)> bind);
  // For cells that are one component.
  template <class Cell>
  void SetCells(std::function<void(Cell& cell, int index)> bind) {
    SetCells([](Node& cell) { cell.Add<Cell>(); },
             [bind = std::move(bind)](Node& cell, int index) { bind(*cell.GetComponent<Cell>(), index); });
  }

  int Count() const { return _count; }
  // Binds the cells in sight anew, even when the count is the same.
  void SetCount(int count);

  // `alignment` is where in the view the item comes to stand, as far as the ends allow: 0 first, 0.5 in the
  // middle.
  void JumpTo(int index, float alignment = 0.5f) { SetOffset(OffsetOf(index, alignment)); }
  Tween ScrollToItem(int index, Seconds duration, Ease ease = Ease::OutQuad, float alignment = 0.5f) {
    return ScrollTo(OffsetOf(index, alignment), duration, ease);
  }

  // The items of which any part is in sight.
  Range Visible() const;
  // Null for an item out of sight.
  Node* CellOf(int index) const;

 protected:
  void OnBuild() override;

 private:
  static constexpr int kSpare = -1;
  struct Slot {
    Node* Cell;
    int Index = kSpare;
  };

  void OnLayout() override { Recycle(); }
  float Pitch() const { return _metrics.CellSize + _metrics.Spacing; }
  float StartOf(int index) const { return _metrics.Padding + static_cast<float>(index) * Pitch(); }
  float OffsetOf(int index, float alignment) const;
  Placement PlacementOf(int index) const;
  void Recycle();
  void Show(int index);

  Metrics _metrics;
  std::function<void(Node&)> _make;
  std::function<void(Node&, int)> _bind;
  int _count = 0;
  std::vector<Slot> _slots;
  std::optional<Range> _shown;
};

}  // namespace pluck
