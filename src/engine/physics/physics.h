// Questions about the colliders of the scene.
#pragma once

#include <optional>

#include "engine/physics/box_collider.h"

namespace pluck {

struct RaycastHit {
  BoxCollider* Collider = nullptr;
  float Distance = 0;
  Vec3 Point;
};

namespace Physics {

// The nearest enabled box.
std::optional<RaycastHit> Raycast(const Ray& ray);

}  // namespace Physics
}  // namespace pluck
