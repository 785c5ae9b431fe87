// The light and particles with which the power-ups and boosters act. All are measured in canvas units.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/object_pool.h"

namespace Vaskel::EffectVisuals {

// Over the cubes, at that point of the world.
void Show(const Prefab& effect, Vec3 worldPosition);

// Above the place where its cubes hover.
Prefab MagnetPulls();
Prefab CubeLifted();
Prefab CubeReturns();
Prefab ShuffleBurst();
Prefab LightningStrike();

}  // namespace Vaskel::EffectVisuals
