#include "onboarding/closest_set.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/shape/cube_rays.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/tap_point.h"
#include "board/symbols/trio.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "core/tools/sorting.h"

namespace Vaskel {
namespace {

// Returns the group that the cube has joined.
SuggestedCubes& AddToGroup(std::vector<SuggestedCubes>& groups, CubeElement& cube) {
  const auto alike = std::ranges::find_if(groups, [&](const SuggestedCubes& group) {
    return CubeElementExtensions::Matches(*group.front(), cube);
  });
  SuggestedCubes& group = alike != groups.end() ? *alike : groups.emplace_back();
  group.emplace_back(cube);
  return group;
}

}  // namespace

SuggestedCubes PrepareClosestSet(const ShapeDisplayer& board) {
  CubeList frontFirst = board.GetCubesList();
  StableSortBy(frontFirst, [](const CubeElement* cube) { return RestingDepth(*cube); });

  std::vector<SuggestedCubes> groups;
  for (const Handle<CubeElement>& cube : Get<Tray>().GetCubes()) {
    if (!cube->SetToDie) AddToGroup(groups, *cube);
  }

  SuggestedCubes missing;
  if (groups.empty()) {
    for (CubeElement* cube : frontFirst) {
      if (const SuggestedCubes& group = AddToGroup(groups, *cube); std::ssize(group) == kTrio) return group;
    }
  } else {
    const SuggestedCubes& held = *std::ranges::max_element(groups, {}, &SuggestedCubes::size);
    for (CubeElement* cube : frontFirst) {
      if (CubeElementExtensions::Matches(*cube, *held.front())) missing.emplace_back(cube);
      if (std::ssize(held) + std::ssize(missing) >= kTrio) return missing;
    }
  }
  DebugLog::MagentaText("not found tutorial cubes");
  return missing;
}

std::optional<Vec3> PointToTap(const SuggestedCubes& cubes) {
  const CubeRays rays(Get<ShapeDisplayer>());
  for (const Handle<CubeElement>& cube : cubes) {
    if (!cube || !cube->IsAvailable()) continue;
    if (const std::optional<TapPoint> point = TapPoint::On(*cube, rays)) return point->World;
  }
  return std::nullopt;
}

float RestingDepth(const CubeElement& cube) {
  const auto& board = Get<ShapeDisplayer>();
  return board.FakeRotator()
      .Parent()
      ->TransformPoint(board.GetPositionRelativeToFakeRotator(cube.Coords()))
      .z;
}

}  // namespace Vaskel
