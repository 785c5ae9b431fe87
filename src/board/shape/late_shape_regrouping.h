// Gathers the last scattered cubes of a big stage into a compact shape.
#pragma once

#include <vector>

#include "board/blueprint/shape_blueprint.h"

namespace Vaskel {

class LateShapeRegrouping {
 public:
  // Smaller stages never regroup.
  static constexpr int kMinInitialPieces = 138;

  // After every match. It regroups at most once a stage, and never while a glued pair is on the board.
  static void Try();

  // The cubes on the board fill at least half of the shape, and there is room for the tray's too.
  static bool CountsFit(int boardCubes, int trayCubes, int shapeCubes);
  // The cells in the order in which they are given out: to the board's cubes, then to the tray's.
  static std::vector<Vec3Int> TargetCells(const ExpandedShape& shape);
};

}  // namespace Vaskel
