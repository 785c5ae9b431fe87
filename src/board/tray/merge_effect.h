// What a merge looks and sounds like, in the tray and in its demonstration.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"

namespace Vaskel {

inline constexpr Seconds kMergeBurstTime = 1s;

// For a canvas.
Prefab MergeBurst();

// The note rises with the matches made in a row, up to the highest.
void PlayMergeSound(int matchesInCombo);

// The outer two rush into the middle one and shrink to nothing. `flightTime` is what the last cube's flight
// reported; the sequence is delayed so that it begins just after the landing.
Sequence MergeCubes(const Object& owner, Node& before, Node& middle, Node& after, const Node& destination,
                    Seconds flightTime);

}  // namespace Vaskel
