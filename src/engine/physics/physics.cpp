/*
 * Walks the registered boxes, skips the inactive ones and keeps the hit with the smallest
 * distance; on a tie the box visited first stays.
 */
#include "engine/physics/physics.h"

#include "engine/base/instances.h"

namespace pluck::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray) {
  std::optional<RaycastHit> nearest;
  Instances<BoxCollider>::ForEach([&](BoxCollider& box) {
    if (!box.IsActiveAndEnabled()) return;
    const std::optional<float> distance = box.Intersect(ray);
    if (distance && (!nearest || *distance < nearest->Distance))
      nearest = {&box, *distance, ray.At(*distance)};
  });
  return nearest;
}

}  // namespace pluck::Physics
