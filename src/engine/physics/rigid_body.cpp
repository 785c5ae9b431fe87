/*
 * Each RigidBody owns a Bullet shape and body, and the PhysicsWorld above it owns the simulation
 * that the body joins while enabled. A fixed update saves the poses of the moving bodies, runs the
 * substeps, gathers contacts after each and then raises the collision signals. The frame update
 * only places nodes between the saved pose and the current one. Bodies without mass stay out of
 * _moving, so neither update touches their nodes.
 */
#include "engine/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

namespace pluck {
namespace {

// A fast corner would sink deep into a floor in one whole step.
constexpr int kSubsteps = 4;
// The library keeps points that have already parted a little.
constexpr float kTouchingDistance = 0.004f;
// Bullet takes this as the share of spin lost in a second: 75% is left after one second and about
// 56% after two.
constexpr float kAngularDamping = 0.25f;

btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

btVector3 InertiaOf(const btBoxShape& shape, float mass) {
  btVector3 inertia(0, 0, 0);
  shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

RigidBody* BodyOf(const btCollisionObject* object) {
  return static_cast<RigidBody*>(object->getUserPointer());
}

}  // namespace

struct RigidBody::Simulated {
  explicit Simulated(const Properties& properties)
      : Shape(ToBullet(properties.Size / 2.0f)),
        Body(properties.Mass, nullptr, &Shape, InertiaOf(Shape, properties.Mass)) {}

  // Has to be declared before Body, which is built with its address and must be destroyed first.
  btBoxShape Shape;
  btRigidBody Body;
};

struct PhysicsWorld::Simulation {
  // The default pools are made for thousands of bodies.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
  }

  btDefaultCollisionConfiguration Configuration{SmallPools()};
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  // Declared last, since it holds pointers to the four members above and must be destroyed before
  // them.
  btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

RigidBody::RigidBody(const Properties& properties) : _simulated(std::make_unique<Simulated>(properties)) {
  btRigidBody& body = _simulated->Body;
  body.setUserPointer(this);
  body.setFriction(properties.Friction);
  body.setRestitution(properties.Bounciness);
  body.setDamping(0, kAngularDamping);
  // Bullet would otherwise put a resting body to sleep, and an impulse alone doesn't wake it.
  if (properties.Mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
  _world = GetNode().GetComponentInParent<PhysicsWorld>();
  if (!_world) throw std::logic_error("A rigid body needs a PhysicsWorld above it");
  // Done before the body is added, so that the world takes it up at the node's place and not at
  // the origin.
  Teleport(GetNode().Position(), GetNode().Rotation());
  _world->_simulation->World.addRigidBody(&_simulated->Body);
  if (!_simulated->Body.isStaticObject()) _world->_moving.push_back(this);
}

void RigidBody::OnDisable() {
  if (!_world) return;
  _world->_simulation->World.removeRigidBody(&_simulated->Body);
  std::erase(_world->_moving, this);
}

void RigidBody::Teleport(Vec3 position, Quat rotation) {
  btRigidBody& body = _simulated->Body;
  body.setLinearVelocity({0, 0, 0});
  body.setAngularVelocity({0, 0, 0});
  body.setCenterOfMassTransform(
      btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)));
  // Without this the next OnUpdate would place the node somewhere between the old pose and the new
  // one.
  _poseBeforeStep = {position, rotation};
  GetNode().SetPosition(position).SetRotation(rotation);
}

RigidBody::Pose RigidBody::SimulatedPose() const {
  // Bullet's quaternion constructor takes w last, the engine's takes it first.
  const btQuaternion rotation = _simulated->Body.getOrientation();
  return {FromBullet(_simulated->Body.getCenterOfMassPosition()),
          Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

Vec3 RigidBody::Velocity() const {
  return FromBullet(_simulated->Body.getLinearVelocity());
}

Vec3 RigidBody::AngularVelocity() const {
  return FromBullet(_simulated->Body.getAngularVelocity());
}

void RigidBody::AddImpulse(Vec3 impulse) {
  _simulated->Body.applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
  // Bullet wants the point as an offset from the centre of mass, along the world's axes.
  _simulated->Body.applyImpulse(ToBullet(impulse), ToBullet(worldPoint - SimulatedPose().Position));
}

void RigidBody::AddTorqueImpulse(Vec3 torque) {
  _simulated->Body.applyTorqueImpulse(ToBullet(torque));
}

PhysicsWorld::PhysicsWorld(Vec3 gravity) : _simulation(std::make_unique<Simulation>()) {
  _simulation->World.setGravity(ToBullet(gravity));
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedUpdate() {
  // May go below zero until OnUpdate adds the frame's time. If a step were 20 ms and frames 10 ms,
  // 15 would become -5 here and 5 there, which places the nodes a quarter of the way.
  _sinceStep -= Time::kFixedDelta;
  // Forgetting the contacts makes a later touch count as new.
  if (_moving.empty()) return _contacts.clear();

  for (RigidBody* body : _moving) body->_poseBeforeStep = body->SimulatedPose();
  // The last step's contacts are kept, so that ReportContacts can tell a new touch from a lasting
  // one.
  std::swap(_contacts, _earlierContacts);
  _contacts.clear();
  for (int step = 0; step < kSubsteps; ++step) {
    // With 0 as the limit on its own substeps, Bullet advances by exactly the time given and
    // carries nothing over.
    _simulation->World.stepSimulation(Time::kFixedDelta.count() / kSubsteps, 0);
    CollectContacts();
  }
  ReportContacts();
}

// After each substep, because a bounce can be over within one.
void PhysicsWorld::CollectContacts() {
  btCollisionDispatcher& dispatcher = _simulation->Dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& pair = *dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < pair.getNumContacts(); ++k) {
      const btManifoldPoint& point = pair.getContactPoint(k);
      const Contact contact{BodyOf(pair.getBody0()), BodyOf(pair.getBody1()),
                            FromBullet(point.getPositionWorldOnB())};
      // Contacts compare by their bodies alone, so a pair is listed once for the whole step, with
      // the first point found.
      if (point.getDistance() <= kTouchingDistance && std::ranges::count(_contacts, contact) == 0)
        _contacts.push_back(contact);
    }
  }
}

void PhysicsWorld::ReportContacts() {
  for (const Contact& contact : _contacts) {
    if (!contact.First || !contact.Second) continue;
    const auto signal = std::ranges::count(_earlierContacts, contact) > 0 ? &RigidBody::OnCollisionStay
                                                                          : &RigidBody::OnCollisionEnter;
    (*contact.First.*signal).Invoke({*contact.Second, contact.Point});
    (*contact.Second.*signal).Invoke({*contact.First, contact.Point});
  }
}

void PhysicsWorld::OnUpdate() {
  _sinceStep = std::clamp<Seconds>(_sinceStep + Time::Delta(), 0s, Time::kFixedDelta);
  const float t = _sinceStep / Time::kFixedDelta;
  for (const RigidBody* body : _moving) {
    const RigidBody::Pose& from = body->_poseBeforeStep;
    const RigidBody::Pose to = body->SimulatedPose();
    body->GetNode()
        .SetPosition(Lerp(from.Position, to.Position, t))
        .SetRotation(glm::slerp(from.Rotation, to.Rotation, t));
  }
}

}  // namespace pluck
