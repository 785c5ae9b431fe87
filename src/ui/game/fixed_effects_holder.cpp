/*
 * Projects a world point onto the canvas along the line from the camera's eye, and spawns pooled
 * effects there that return to the pool by themselves.
 */
#include "ui/game/fixed_effects_holder.h"

#include "core/services/game_service_locator.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"

namespace Vaskel {
namespace {

constexpr float kShortestSight = 1e-5f;

}  // namespace

void FixedEffectsHolder::OnCreate() {
  GameServiceLocator::Register(*this);
}

FixedEffectsHolder::CanvasPosition FixedEffectsHolder::GetCanvasPosition(Vec3 worldPosition) const {
  const Canvas& canvas = *GetNode().GetComponentInParent<Canvas>();
  const Vec3 eye = canvas.GetCamera()->GetNode().Position();
  const Vec3 sight = worldPosition - eye;
  // Normalizing a zero vector would give NaN, so a point at the eye yields the eye's own position.
  const Vec3 direction = glm::length(sight) > kShortestSight ? glm::normalize(sight) : Vec3(0);
  return {eye + direction * canvas.PlaneDistance(), GetNode()};
}

Node& FixedEffectsHolder::SpawnEffect(const Prefab& effect, Vec3 worldPosition, Seconds lifetime) const {
  const auto [position, holder] = GetCanvasPosition(worldPosition);
  Node& spawned = ObjectPool::Spawn(effect, holder, position, holder.Rotation());
  // The despawn is booked now, so the returned node is the caller's for no longer than lifetime.
  ObjectPool::Despawn(spawned, lifetime);
  return spawned;
}

}  // namespace Vaskel
