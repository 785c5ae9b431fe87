/*
 * Sorts cubes into sets by kind and counts in each set the cubes that show a face. GroupFreeCubes
 * first drops the cubes that must not be chosen, then hands the rest to Group.
 */
#include "economy/effects/cubes_set.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_info.h"
#include "board/shape/shape_displayer.h"
#include "board/tray/slot_rules.h"
#include "core/services/game_service_locator.h"

namespace Vaskel {

bool CubesSet::ShowsAFace(const CubeElement& cube) {
  // OpenFaces also counts the cubes that share only an edge, and so reads 0 or less for most of a packed
  // shape's surface.
  int covered = 0;
  ShapeDisplayer::IterateNeighbours(cube.Coords(), [&covered](const CubeElement&) { ++covered; }, true);
  // Five neighbours leave one face open; six cover the cube.
  return covered < CubeElement::kFaceCount;
}

std::vector<CubesSet> CubesSet::Group(const std::vector<CubeElement*>& cubes) {
  std::vector<CubesSet> sets;
  for (CubeElement* cube : cubes) {
    const CubeSetKey key = CubeSetKey::Of(*cube);
    auto set = std::ranges::find(sets, key, &CubesSet::Key);
    // The insertion may move the whole vector, so the iterator it returns has to replace the old
    // one.
    if (set == sets.end()) set = sets.insert(set, {.Key = key});
    set->Cubes.push_back(cube);
    if (ShowsAFace(*cube)) ++set->VisiblesAmount;
  }
  return sets;
}

std::vector<CubesSet> CubesSet::GroupFreeCubes() {
  CubeList cubes = Get<ShapeDisplayer>().GetCubesList();
  std::erase_if(cubes, [](const CubeElement* cube) {
    return !cube->IsAvailable() || cube->ObstacleInfo->Obstacle() || cube->SetToDie;
  });
  return Group(cubes);
}

bool CubesSet::HasTrio() const {
  return Size() >= SlotRules::kMatchLength;
}

}  // namespace Vaskel
