#include "features/dice/table/rebounce.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/bridge/haptics_proxy.h"
#include "engine/base/random.h"

namespace Vaskel {
namespace {

constexpr float kForce = 2;
// Each push grows with the die's speed, and the spin that it gives speeds the die up, so a stronger push
// feeds on itself. Of 6000 throws, this one sent one die spinning at more than 60 radians a second; 0.0075
// sent 23, 0.01 sent 67, and 0.03 sent 1301, 943 of them out of the box.
constexpr float kRotationForce = 0.005f;
// So that a die that leans on a wall is pushed off it too.
constexpr float kLeastSpeed = 0.5f;

}  // namespace

void FloorRebounce::OnCreate() {
  GetNode().GetComponent<RigidBody>()->OnCollisionEnter.Subscribe(
      this, [] { PlaySound(&SoundCatalogue::UIDiceBounce); });
}

void WallRebounce::OnCreate() {
  RigidBody& wall = *GetNode().GetComponent<RigidBody>();
  wall.OnCollisionEnter.Subscribe(this, [] {
    PlaySound(&SoundCatalogue::UIDiceBounce);
    HapticsProxy::PlayLighterTap();
  });
  wall.OnCollisionStay.Subscribe(this, &WallRebounce::Push);
}

void WallRebounce::Push(const Collision& collision) const {
  RigidBody& die = collision.Other;
  const float speed = std::max(glm::length(die.Velocity()), kLeastSpeed);
  die.AddImpulseAt(GetNode().Forward() * kForce * speed, collision.Point);
  die.AddTorqueImpulse(ToEuler(Random().Rotation()) * kRotationForce * speed);
}

}  // namespace Vaskel
