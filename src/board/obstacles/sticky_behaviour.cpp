/*
 * Glues neighbouring surface cubes into pairs, draws the glue and brings the pairs back to their
 * cells after a shuffle. Each cube of a pair has its own ObstacleInfoSticky that points to the
 * other, while the source's StickyWrapper holds the pictures of both. The shuffle calls
 * InitCachePositions, then TryCachePosition for the cubes, and ReactivateCached when they have
 * been rearranged.
 */
#include "board/obstacles/sticky_behaviour.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_info_sticky.h"
#include "board/obstacles/sticky_handler.h"
#include "board/shape/shape_displayer.h"
#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "engine/content/json.h"
#include "engine/render/cube_renderer.h"

namespace Vaskel {
namespace {

// Glue has no strength, but tier 0 would mean that it is broken.
constexpr int kGlueTier = 1;

// Null is accepted because the cell next to a cube may be empty.
bool CanBeGlued(const CubeElement* cube) {
  return cube && cube->FacesVisibility.IsAtSurface() && !cube->ObstacleInfo->Obstacle();
}

}  // namespace

StickyBehaviour::StickyBehaviour(const Json& json, const Assets& assets)
    : ObstacleBehaviour("sticky", json.Only({"unlockMessage", "overlay"}), assets),
      _overlay(&assets.Sprites.Read(json["overlay"])) {}

void StickyBehaviour::AppendStickyInfos(const std::vector<CubeElement*>& cubesList, int amount) const {
  for (int placed = 0; placed < amount; ++placed) {
    const std::optional<CubePair> pair = GetAvailablePair(cubesList);
    if (!pair) return DebugLog::MagentaText("Sticky adding interrupted");
    ActivateSticky(pair->Source, pair->Neighbour);
  }
}

std::optional<StickyBehaviour::CubePair> StickyBehaviour::GetAvailablePair(
    std::vector<CubeElement*> cubesList) {
  const auto& board = Get<ShapeDisplayer>();
  Random().Shuffle(cubesList);
  for (CubeElement* source : cubesList) {
    if (!CanBeGlued(source)) continue;
    // Two directions are enough: a neighbour on the opposite side finds the same pair when its own
    // turn as source comes. StickyHandler::Combine also tells only these two apart.
    for (const Direction direction : {Direction::Right, Direction::Front}) {
      CubeElement* neighbour = board.CubeAt(source->Coords() + UnitStep(direction));
      if (CanBeGlued(neighbour)) return CubePair{*source, *neighbour};
    }
  }
  return std::nullopt;
}

void StickyBehaviour::ActivateSticky(CubeElement& sourceCube, CubeElement& goodNeighbour) const {
  const auto glue = [this](CubeElement& cube, CubeElement& partner, bool isSource) {
    // A new info is made each time because IsSourceCube is fixed at construction, so an old one
    // couldn't change roles.
    const auto info = std::make_shared<ObstacleInfoSticky>(isSource);
    info->NeighbourCube = partner;
    info->Activate(cube, *this, kGlueTier);
    cube.ObstacleInfo = info;
  };
  glue(sourceCube, goodNeighbour, true);
  glue(goodNeighbour, sourceCube, false);
}

void StickyBehaviour::RefreshVisuals(ObstacleInfo& obstacleInfo) const {
  const auto* info = dynamic_cast<const ObstacleInfoSticky*>(&obstacleInfo);
  // The source draws for both cubes, so the partner's info has nothing to do. A pair that has lost
  // a cube from the board isn't drawn either.
  if (!info || !info->IsSourceCube || !info->IsWholeOnBoard()) return;
  ShowGlue(*info->GetSourceCube(), *info->GetSecondCube());
}

void StickyBehaviour::ShowGlue(CubeElement& source, CubeElement& partner) const {
  source.Renderer().Overlay = partner.Renderer().Overlay = _overlay;
  source.StickyWrapper().Switch(true, true);
  source.StickyWrapper().Combine(source, partner);
}

void StickyBehaviour::TryCachePosition(CubeElement& cube, const ObstacleBehaviour& /*forBehaviour*/) {
  ObstacleInfoSticky* info = ObstacleInfoSticky::Of(cube);
  if (!info || info->IsDisabled()) return;
  // What is left of a pair has no second cell to be glued to.
  if (!info->IsWholeOnBoard()) return info->Reset();
  // Each pair is noted once, from its source. If the source came first, its partner already has a
  // plain info and was turned away above.
  if (!info->IsSourceCube) return;

  // The partner must be fetched before RevertCombine, which resets the info and clears
  // NeighbourCube.
  CubeElement& partner = *info->NeighbourCube;
  _cachedStickyCoords.push_back({cube.Coords(), partner.Coords()});
  info->RevertCombine(false);
  cube.ObstacleInfo = std::make_shared<ObstacleInfo>();
  partner.ObstacleInfo = std::make_shared<ObstacleInfo>();
}

bool StickyBehaviour::CheckCached(Vec3Int coords) const {
  return std::ranges::any_of(_cachedStickyCoords, [&](const CellPair& pair) {
    return pair.Source == coords || pair.Neighbour == coords;
  });
}

void StickyBehaviour::ReactivateCached() {
  const auto& board = Get<ShapeDisplayer>();
  for (const CellPair& cells : _cachedStickyCoords) {
    CubeElement* source = board.CubeAt(cells.Source);
    CubeElement* neighbour = board.CubeAt(cells.Neighbour);
    // A pair needs both of its cells filled, otherwise the whole pair is dropped.
    if (!source || !neighbour) continue;
    ActivateSticky(*source, *neighbour);
    // Applying the source's visuals is enough, as they cover the partner too.
    source->ObstacleInfo->ApplyVisuals();
  }
}

}  // namespace Vaskel
