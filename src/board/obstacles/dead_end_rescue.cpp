/*
 * Checks whether the free cubes and the tray together hold enough of one kind for a match, and if
 * not, breaks a tier on every iced cube and on each stranded chain. If a match is there, nothing
 * is touched.
 */
#include "board/obstacles/dead_end_rescue.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/obstacle_info.h"
#include "board/tray/slot_rules.h"
#include "core/tools/debug_log.h"

namespace Vaskel {
namespace {

bool HasSolution(std::span<CubeElement* const> boardCubes, std::span<const Handle<CubeElement>> trayCubes) {
  std::vector<CubeSetKey> kinds;
  // Records the cube and then tests the count, so kinds builds up from call to call. The tray is
  // searched only after all free board cubes are recorded, which lets two on the board and one in
  // the tray make a trio.
  const auto completesTrio = [&](const CubeElement& cube) {
    kinds.push_back(CubeSetKey::Of(cube));
    return std::ranges::count(kinds, CubeSetKey::Of(cube)) >= SlotRules::kMatchLength;
  };
  const auto isFree = [](const CubeElement& cube) {
    // A cube that can be tapped but still carries an obstacle is not counted.
    return cube.IsAvailable() && !cube.ObstacleInfo->Obstacle();
  };
  return std::ranges::any_of(boardCubes,
                             [&](const auto& cube) { return isFree(*cube) && completesTrio(*cube); }) ||
         std::ranges::any_of(trayCubes, [&](const auto& cube) { return completesTrio(*cube); });
}

}  // namespace

void RescueFromDeadEnd(std::span<CubeElement* const> boardCubes,
                       std::span<const Handle<CubeElement>> trayCubes) {
  if (HasSolution(boardCubes, trayCubes)) return;

  int icedCubes = 0;
  for (const CubeElement* cube : boardCubes) {
    ObstacleInfo& info = *cube->ObstacleInfo;
    if (const auto* ice = dynamic_cast<const IceObstacleBehaviour*>(info.Obstacle())) {
      ++icedCubes;
      ice->BreakTier(info, true);
    } else if (const auto* chain = dynamic_cast<const ChainObstacleBehaviour*>(info.Obstacle())) {
      if (chain->IsStranded(*cube)) chain->BreakTier(info, true);
    }
  }
  DebugLog::CyanText(fmt::format("No solution found. found {} ice cubes", icedCubes));
}

}  // namespace Vaskel
