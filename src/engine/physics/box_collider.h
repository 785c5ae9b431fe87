// A box round a node's origin that rays hit while it is enabled.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace pluck {

class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1));

  // How far along the ray it enters the box. A ray that begins inside doesn't hit.
  std::optional<float> Intersect(const Ray& ray) const;

  // In the node's own units.
  Vec3 Size;
};

}  // namespace pluck
