// The particles that open and close a regroup, in canvas units.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/object_pool.h"

namespace Vaskel {

// Neither lasts longer.
inline constexpr Seconds kRegroupEffectTime = 2.5s;

// Sparks and rings close in on the centre while the cubes gather.
Prefab RegroupEntryEffect();
// A burst of stars as the new shape sets.
Prefab RegroupEndEffect();

}  // namespace Vaskel
