// The particles of the obstacles.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/object_pool.h"

namespace Vaskel::ObstacleEffects {

// A tier breaks and some remain.
Prefab ChainCracks();
Prefab IceCracks();
// The cube comes free.
Prefab ChainBreaks();
Prefab IceShatters();
Prefab GlueSnaps();
// A tap is refused.
Prefab ChainRattles();
Prefab IceGlints();

// Plays one over the place where `source` is seen.
void Show(const Prefab& effect, const Node& source);

}  // namespace Vaskel::ObstacleEffects
