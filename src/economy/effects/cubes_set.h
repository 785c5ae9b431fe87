// The cubes of one kind, from which the magnet, the shuffle and the lightning choose.
#pragma once

#include <vector>

#include "board/symbols/cube_set_key.h"

namespace Vaskel {

struct CubesSet {
  // The sets are in the order in which their kinds first appear, and so are the cubes of each.
  static std::vector<CubesSet> Group(const std::vector<CubeElement*>& cubes);
  // Of the board's cubes that can be tapped, carry no obstacle and are not promised to a match.
  static std::vector<CubesSet> GroupFreeCubes();

  // No cube of the board lies against at least one of its six faces.
  static bool ShowsAFace(const CubeElement& cube);

  int Size() const { return static_cast<int>(Cubes.size()); }
  bool HasTrio() const;

  CubeSetKey Key;
  // How many show a face.
  int VisiblesAmount = 0;
  std::vector<CubeElement*> Cubes;
};

}  // namespace Vaskel
