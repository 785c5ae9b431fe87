// Where any number of square reward tiles stand in an area: in centred rows, as large as they can be.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/placement.h"

namespace Vaskel {

// In reading order.
std::vector<Placement> RewardSpots(std::size_t count, Vec2 area);

}  // namespace Vaskel
