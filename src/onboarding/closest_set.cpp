/*
 * Picks the cubes that a lesson points at, and finds a place on them for its hand.
 * PrepareClosestSet sorts the board's cubes from front to back and matches them against what the
 * tray holds. A Suggestion then keeps such a set and remembers its tap point, together with the
 * BoardView and the mask of available cubes for which it was found, so that the ray tests are
 * repeated only when one of these differs or something still moves.
 */
#include "onboarding/closest_set.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/shape/camera_handler.h"
#include "board/shape/cube_rays.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/tap_point.h"
#include "board/symbols/trio.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "core/tools/sorting.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Vaskel {
namespace {

// Returns the group that the cube has joined.
SuggestedCubes& AddToGroup(std::vector<SuggestedCubes>& groups, CubeElement& cube) {
  // Each group is compared by its first cube alone. That cube exists because a new group is given
  // its cube at once.
  const auto alike = std::ranges::find_if(groups, [&](const SuggestedCubes& group) {
    return CubeElementExtensions::Matches(*group.front(), cube);
  });
  SuggestedCubes& group = alike != groups.end() ? *alike : groups.emplace_back();
  group.emplace_back(cube);
  // The reference lasts only until another group is added, as the vector may then move its
  // contents.
  return group;
}

}  // namespace

SuggestedCubes PrepareClosestSet(const ShapeDisplayer& board) {
  CubeList frontFirst = board.GetCubesList();
  // The sort is stable, so cubes of equal depth keep the board's order and the choice doesn't
  // flicker between them.
  StableSortBy(frontFirst, [](const CubeElement* cube) { return RestingDepth(*cube); });

  std::vector<SuggestedCubes> groups;
  for (const Handle<CubeElement>& cube : Get<Tray>().GetCubes()) {
    if (!cube->SetToDie) AddToGroup(groups, *cube);
  }

  SuggestedCubes missing;
  if (groups.empty()) {
    // The first kind to reach kTrio wins: for a trio of three, the order A B A B A yields the
    // three A cubes at the fifth step.
    for (CubeElement* cube : frontFirst) {
      if (const SuggestedCubes& group = AddToGroup(groups, *cube); std::ssize(group) == kTrio) return group;
    }
  } else {
    // On a tie, max_element gives the first group, so the kind that comes earliest in the tray is
    // completed. With two held of a trio of three, one cube is looked for.
    const SuggestedCubes& held = *std::ranges::max_element(groups, {}, &SuggestedCubes::size);
    for (CubeElement* cube : frontFirst) {
      if (CubeElementExtensions::Matches(*cube, *held.front())) missing.emplace_back(cube);
      if (std::ssize(held) + std::ssize(missing) >= kTrio) return missing;
    }
  }
  // Reached when the board can't complete a set. The result may then be partial or empty.
  DebugLog::MagentaText("not found tutorial cubes");
  return missing;
}

BoardView BoardView::Now() {
  const auto& board = Get<ShapeDisplayer>();
  return {.Board = board.Holder().WorldMatrix(),
          .Camera = Get<CameraHandler>().GetCamera().GetNode().WorldMatrix(),
          .Screen = Screen::Size(),
          .Revision = board.Revision()};
}

std::optional<Vec3> PointToTap(const SuggestedCubes& cubes) {
  return PointToTap(cubes, CubeRays(Get<ShapeDisplayer>()));
}

std::optional<Vec3> PointToTap(const SuggestedCubes& cubes, const CubeRays& rays) {
  for (const Handle<CubeElement>& cube : cubes) {
    if (!cube || !cube->IsAvailable()) continue;
    if (const std::optional<TapPoint> point = TapPoint::On(*cube, rays)) return point->World;
  }
  return std::nullopt;
}

void Suggestion::Clear() {
  _cubes.clear();
  _lookedFor.reset();
}

void Suggestion::Remove(const CubeElement& cube) {
  std::erase(_cubes, &cube);
  _lookedFor.reset();
}

std::uint32_t Suggestion::Available() const {
  std::uint32_t available = 0;
  // The mask has 32 bits, and shifting by more would be undefined. Three cubes of which the middle
  // one is unavailable give binary 101, which is 5.
  for (std::size_t i = 0; i < _cubes.size() && i < 32; ++i) {
    if (_cubes[i] && _cubes[i]->IsAvailable()) available |= 1u << i;
  }
  return available;
}

bool Suggestion::Holds(const BoardView& now) const {
  // An empty _lookedFor equals no view, which is how Clear and Remove force a new look.
  return _lookedFor == now && _available == Available();
}

std::optional<Vec3> Suggestion::PointToTap() {
  const BoardView now = BoardView::Now();
  if (Holds(now)) return _point;
  const CubeRays rays(Get<ShapeDisplayer>());
  _point = Vaskel::PointToTap(_cubes, rays);
  _available = Available();
  // While cubes move, the same view can give another point, so the result isn't kept for the next
  // call.
  _lookedFor = rays.AllRest() ? std::optional(now) : std::nullopt;
  return _point;
}

float RestingDepth(const CubeElement& cube) {
  const auto& board = Get<ShapeDisplayer>();
  // The parent of the rotator transforms the point, which leaves the rotator's own turn out of the
  // depth.
  return board.FakeRotator()
      .Parent()
      ->TransformPoint(board.GetPositionRelativeToFakeRotator(cube.Coords()))
      .z;
}

}  // namespace Vaskel
