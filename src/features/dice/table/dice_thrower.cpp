#include "features/dice/table/dice_thrower.h"

#include "engine/base/random.h"

namespace Vaskel {
namespace {

constexpr float kForce = 30;
constexpr float kRotationForce = 0.08f;
constexpr int kFramesBeforeWatching = 5;

}  // namespace

// The die leaves the hand turned any way at all, which is what makes its faces equally likely.
Task<> DiceThrower::Launch(FacesCube::Settled onRewardPicked) {
  RigidBody& body = _dice.Rb();
  body.SetEnabled(true);
  body.Teleport(GetNode().Position(), Random().Rotation());
  body.AddImpulse(GetNode().Forward() * kForce);
  body.AddTorqueImpulse(ToEuler(Random().Rotation()) * kRotationForce);
  co_await DelayFrames(kFramesBeforeWatching);
  if (body.IsEnabled()) _dice.WatchForRest(std::move(onRewardPicked));
}

}  // namespace Vaskel
