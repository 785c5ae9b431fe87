// What the overlay points at.
#pragma once

#include <functional>
#include <optional>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel {

// Asked every frame for a world position. No value means that the target is gone.
using PositionGetter = std::function<std::optional<Vec3>()>;

// Follows a node for as long as it exists.
inline PositionGetter Following(const Node& node) {
  return [target = Handle<const Node>(node)] {
    return target ? std::optional(target->Position()) : std::nullopt;
  };
}

inline PositionGetter FixedAt(Vec3 position) {
  return [position] { return position; };
}

}  // namespace Vaskel
