/*
 * Puts tiered obstacles on single cubes, breaks them and keeps them in their cells through a
 * shuffle. One behaviour serves many cubes, so the tier lives in each cube's ObstacleInfo, and
 * only the cached cells are kept here. BreakTier lowers the tier at once and leaves sound, effect,
 * picture and release to ShowBreak, which checks after a delay whether its break is still the
 * latest. A shuffle calls InitCachePositions, then TryCachePosition for the cubes, and
 * ReactivateCached once they have moved.
 */
#include "board/obstacles/single_obstacle_behaviour.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_effects.h"
#include "board/obstacles/obstacle_info.h"
#include "board/shape/camera_handler.h"
#include "board/shape/shape_displayer.h"
#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "engine/animation/shaker.h"
#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "engine/content/json.h"
#include "engine/render/camera.h"
#include "engine/render/cube_renderer.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

// From when the cube gives way.
constexpr Seconds kBreakShowsAfter = 0.1s;
constexpr Seconds kRefusalShakeTime = 0.35s;

}  // namespace

SingleObstacleBehaviour::SingleObstacleBehaviour(std::string id, const Json& json, const Assets& assets,
                                                 int maxTier, Effects effects)
    : ObstacleBehaviour(std::move(id), json, assets),
      _fxDecreaseCurve(Curve::Read(json["breakCurve"])),
      _effects(std::move(effects)) {
  // Tier 1 lands at index 0. Only pointers are kept, so the sprites must outlive this behaviour.
  for (const Json& name : json["overlays"].Items(maxTier))
    _textureByTier.push_back(&assets.Sprites.Read(name));
}

void SingleObstacleBehaviour::ActivateObstacle(CubeElement& cube, int tierNumber,
                                               const SingleObstacleBehaviour& obstacleBehaviour) {
  cube.ObstacleInfo->Activate(cube, obstacleBehaviour, tierNumber);
}

void SingleObstacleBehaviour::BreakTier(ObstacleInfo& obstacleInfo, bool to0, int minTier) const {
  CubeElement& cube = *obstacleInfo.ParentCube();
  const CubePunch punch = cube.DoPunchScale(_fxDecreaseCurve);
  // Tier 3 goes to 2. With a minTier of 1, tier 1 stays at 1, but to0 ignores that floor.
  const int tierLeft = to0 ? 0 : std::max(minTier, obstacleInfo.TierNumber - 1);
  obstacleInfo.TierNumber = tierLeft;
  cube.SetInteractive(false);
  // The tier is captured by value, since another break may lower TierNumber before this one shows.
  DelayedCall(obstacleInfo, punch.Delay + kBreakShowsAfter,
              [this, &obstacleInfo, tierLeft] { ShowBreak(obstacleInfo, tierLeft); });
}

// Breaks may overlap, and show in any order. Only the latest hands the cube back to the player.
void SingleObstacleBehaviour::ShowBreak(ObstacleInfo& obstacleInfo, int tierLeft) const {
  // During the delay the info may have been reset, which leaves it without a parent cube, or given
  // another obstacle.
  if (obstacleInfo.Obstacle() != this) return;
  CubeElement& cube = *obstacleInfo.ParentCube();
  // Effects are drawn over the whole shape, so that of a hidden cube would seem to come from another.
  const Vec3 eye = Get<CameraHandler>().GetCamera().GetNode().Position();
  if (Get<ShapeDisplayer>().IsInSight(cube.Coords(), eye))
    ObstacleEffects::Show(tierLeft == 0 ? _effects.Freed : _effects.TierBroken, cube.Tr());
  PlayTierSound(tierLeft);
  // If 5 to 4 and 4 to 3 overlap, the call for 4 finds 3 here and stops after its effect and
  // sound. The call for 3 updates the picture and releases the cube.
  if (obstacleInfo.TierNumber != tierLeft) return;

  RefreshVisuals(obstacleInfo);
  cube.SetInteractive(true);
  // Reset comes last because it drops the parent cube, which RefreshVisuals needs to take the
  // overlay off.
  if (tierLeft == 0) obstacleInfo.Reset();
}

void SingleObstacleBehaviour::RefreshVisuals(ObstacleInfo& obstacleInfo) const {
  CubeElement* cube = obstacleInfo.ParentCube();
  if (!cube) return DebugLog::GrayText(":/ Skipped refreshVisuals");

  const int tier = obstacleInfo.TierNumber;
  // A tier above the number of overlays makes at() throw.
  cube->Renderer().Overlay = tier > 0 ? _textureByTier.at(tier - 1) : nullptr;
  if (tier > 0) cube->DoSmallPunchScale();
}

void SingleObstacleBehaviour::ShowTapNotAllowed(CubeElement& parentCube) const {
  parentCube.Shaker().Shake(kRefusalShakeTime);
  ObstacleEffects::Show(_effects.TapRefused, parentCube.Tr());
  PlaySound(&SoundCatalogue::Refusal);
}

void SingleObstacleBehaviour::TryCachePosition(CubeElement& cube, const ObstacleBehaviour& forBehaviour) {
  ObstacleInfo& info = *cube.ObstacleInfo;
  if (info.Obstacle() != &forBehaviour) return;
  // One whose last break has yet to show is gone already.
  if (info.TierNumber > 0) _cachedCoords.push_back({cube.Coords(), info.TierNumber});
  // This must run while the info still knows its obstacle and cube, or the overlay would stay on.
  // The fresh info below leaves the cube free during the shuffle.
  info.RevertCombine(false);
  cube.ObstacleInfo = std::make_shared<ObstacleInfo>();
}

bool SingleObstacleBehaviour::CheckCached(Vec3Int coords) const {
  return std::ranges::find(_cachedCoords, coords, &CachedObstacle::Coords) != _cachedCoords.end();
}

void SingleObstacleBehaviour::ReactivateCached() {
  // The list isn't emptied here, so InitCachePositions must run before the next round, or old
  // cells would be dressed again.
  for (const auto& [coords, tier] : _cachedCoords) {
    CubeElement* cube = Get<ShapeDisplayer>().CubeAt(coords);
    // An obstacle whose cell is now empty is dropped.
    if (!cube) continue;
    cube->ObstacleInfo = std::make_shared<ObstacleInfo>();
    ActivateObstacle(*cube, tier, *this);
    cube->ObstacleInfo->ApplyVisuals();
  }
}

int SingleObstacleBehaviour::Layers::InnerShare(int amount) const {
  // Half, rounded down, but no more than there are inner cubes: 7 gives 3, or 2 if only two cubes
  // lie inside.
  return std::min(amount / 2, static_cast<int>(Inner.size()));
}

SingleObstacleBehaviour::Layers SingleObstacleBehaviour::SplitByDepth(const Cubes& cubes) {
  Layers layers;
  for (CubeElement* cube : cubes) {
    (cube->FacesVisibility.IsAtSurface() ? layers.Surface : layers.Inner).push_back(cube);
  }
  return layers;
}

void SingleObstacleBehaviour::PlaceAtRandom(Cubes cubes, int amount, int tier,
                                            bool (*suits)(const CubeElement&)) const {
  // The list was taken by value, so the caller's order is untouched.
  Random().Shuffle(cubes);
  for (CubeElement* cube : cubes) {
    if (amount <= 0) return;
    // A skipped cube doesn't use up any of the amount.
    if (cube->ObstacleInfo->Obstacle() || (suits && !suits(*cube))) continue;
    ActivateObstacle(*cube, tier, *this);
    --amount;
  }
}

}  // namespace Vaskel
