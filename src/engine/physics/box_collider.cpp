/*
 * Tests a ray against a box that its node may turn and scale. The ray is carried into a space
 * where the box is a plain cube, and the stretches it spends between each pair of faces are
 * intersected. The constructor registers the box for Physics::Raycast to find.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/instances.h"

namespace pluck {

BoxCollider::BoxCollider(Vec3 size) : Size(size) {
  Instances<BoxCollider>::Add(*this);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Mat4& world = GetNode().WorldMatrix();
  const glm::mat3 halfEdges(Vec3(world[0]) * (Size.x / 2), Vec3(world[1]) * (Size.y / 2),
                            Vec3(world[2]) * (Size.z / 2));
  const Vec3 fromCenter = ray.Origin - Vec3(world[3]);

  // Nearly every box is far from the ray, and is spared the inversion.
  const Vec3 corner = glm::abs(halfEdges[0]) + glm::abs(halfEdges[1]) + glm::abs(halfEdges[2]);
  // For a direction of unit length, miss is as long as the distance from the centre to the ray's
  // line. No corner of the box lies further out than the length of corner.
  const Vec3 miss = glm::cross(fromCenter, ray.Direction);
  if (glm::dot(miss, miss) > glm::dot(corner, corner)) return std::nullopt;
  // A box flattened to nothing on some axis has no inverse.
  if (!std::isnormal(glm::determinant(halfEdges))) return std::nullopt;

  // In this space the box reaches from -1 to 1 on each axis.
  const glm::mat3 toBox = glm::inverse(halfEdges);
  const Vec3 origin = toBox * fromCenter, direction = toBox * ray.Direction;
  float enter = std::numeric_limits<float>::lowest(), leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > 1) return std::nullopt;
      continue;
    }
    // With origin -3 and direction 1, middle is 3 and half is 1: the ray is between these faces
    // from 2 to 4.
    const float middle = -origin[axis] / direction[axis], half = 1 / std::abs(direction[axis]);
    enter = std::max(enter, middle - half);
    leave = std::min(leave, middle + half);
  }
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace pluck
