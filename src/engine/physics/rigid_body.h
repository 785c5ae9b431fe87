// Boxes that fall, tumble and collide.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace pluck {

class PhysicsWorld;
class RigidBody;

struct Collision {
  RigidBody& Other;
  // The first point of contact, in the world.
  Vec3 Point;
};

// A box round its node, simulated while it is enabled by the nearest PhysicsWorld above it. It takes its
// node's place when it is enabled, and moves the node from then on.
class RigidBody : public Component {
 public:
  struct Properties {
    // In world units.
    Vec3 Size{1};
    // A body without mass never moves.
    float Mass = 0;
    // Those of two bodies in contact are multiplied.
    float Friction = 0.7f;
    float Bounciness = 0;
  };

  explicit RigidBody(const Properties& properties);
  ~RigidBody() override;

  // Puts it there, at rest.
  void Teleport(Vec3 position, Quat rotation);
  Vec3 Velocity() const;
  // Radians a second.
  Vec3 AngularVelocity() const;
  void AddImpulse(Vec3 impulse);
  void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);
  void AddTorqueImpulse(Vec3 torque);

  // After the step in which a contact began, and after each further one that it lasts.
  Signal<const Collision&> OnCollisionEnter, OnCollisionStay;

 private:
  friend class PhysicsWorld;
  struct Simulated;
  struct Pose {
    Vec3 Position;
    Quat Rotation;
  };

  void OnEnable() override;
  void OnDisable() override;
  Pose SimulatedPose() const;

  std::unique_ptr<Simulated> _simulated;
  Handle<PhysicsWorld> _world;
  Pose _poseBeforeStep;
};

// Steps the bodies below its node at the fixed rate, and places their nodes smoothly between the steps.
class PhysicsWorld : public Component {
 public:
  explicit PhysicsWorld(Vec3 gravity);
  ~PhysicsWorld() override;

 private:
  friend class RigidBody;
  struct Simulation;
  struct Contact {
    Handle<RigidBody> First, Second;
    Vec3 Point;

    // Between the same two bodies, wherever they touch.
    bool operator==(const Contact& other) const { return First == other.First && Second == other.Second; }
  };

  void OnFixedUpdate() override;
  void OnUpdate() override;
  void CollectContacts();
  void ReportContacts();

  std::unique_ptr<Simulation> _simulation;
  std::vector<RigidBody*> _moving;
  std::vector<Contact> _contacts, _earlierContacts;
  Seconds _sinceStep{};
};

}  // namespace pluck
