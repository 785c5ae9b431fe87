// What the floor and the walls of the dice box do when the die hits them. Each goes beside a RigidBody.
#pragma once

#include "core/namespaces.h"
#include "engine/physics/rigid_body.h"

namespace Vaskel {

class FloorRebounce : public Component {
 private:
  void OnCreate() override;
};

// Pushes the die along its node's forward direction, back into the box, and sets it tumbling again.
class WallRebounce : public Component {
 private:
  void OnCreate() override;
  void Push(const Collision& collision) const;
};

}  // namespace Vaskel
