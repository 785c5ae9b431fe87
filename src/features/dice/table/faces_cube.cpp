#include "features/dice/table/faces_cube.h"

#include <algorithm>
#include <utility>

#include "engine/render/cube_renderer.h"

namespace Vaskel {
namespace {

constexpr float kStoppedThreshold = 0.02f;
constexpr float kStoppedAngularVelocityThreshold = 0.02f;
// The cosine of the top face's tilt.
constexpr float kFlat = 0.995f;
constexpr Seconds kLongestThrow = 10s;
// From the middle of the table. No point in the box is this far.
constexpr float kOutOfBounds = 20;
// Keeps a face's picture from sinking into the cube.
constexpr float kPaintThickness = 0.02f;

}  // namespace

void FacesCube::OnBuild() {
  GetNode().AddChild("Body").SetLocalScale(kSize).Add<CubeRenderer>();
  _rb = &GetNode().Add<RigidBody>(
      RigidBody::Properties{.Size = Vec3(kSize), .Mass = 3, .Friction = 0.8f, .Bounciness = 0.7f});
  _rb->SetEnabled(false);

  const std::array kNormals{kUp, -kUp, kRight, -kRight, kForward, -kForward};
  for (std::size_t i = 0; i < kFaceCount; ++i) {
    _faces[i] = &GetNode().AddChild<FaceInfo>("Face");
    _faces[i]
        ->GetNode()
        .SetLocalPosition(kNormals[i] * (kSize / 2 + kPaintThickness))
        .SetLocalRotation(LookRotation(-kNormals[i], kNormals[i].y == 0 ? kUp : kForward))
        .SetLocalScale(kSize / FaceInfo::kWidth);
  }
}

void FacesCube::Init(const std::vector<FaceReward>& rewards) {
  for (std::size_t i = 0; i < kFaceCount; ++i) _faces[i]->Setup(rewards.at(i));
}

void FacesCube::WatchForRest(Settled onDiceSettled) {
  _onDiceSettled = std::move(onDiceSettled);
  _inFlight = 0s;
}

void FacesCube::Hold() {
  _onDiceSettled = nullptr;
  _rb->SetEnabled(false);
}

void FacesCube::OnUpdate() {
  if (!_onDiceSettled) return;
  _inFlight += Time::Delta();
  const bool isInTheBox = glm::length(GetNode().LocalPosition()) < kOutOfBounds;
  const FaceInfo& top =
      *std::ranges::max(_faces, {}, [](const FaceInfo* face) { return face->GetNode().Position().y; });
  // A die that teeters on an edge is still for a moment too.
  const bool hasSettled = IsAtRest() && -top.GetNode().Forward().y > kFlat;
  if (!hasSettled && isInTheBox && _inFlight < kLongestThrow) return;

  const Settled settled = std::move(_onDiceSettled);
  Hold();
  settled(top.LinkedReward(), top.GetNode(), top.CameraPresentationPivot());
}

bool FacesCube::IsAtRest() const {
  return glm::length(_rb->AngularVelocity()) < kStoppedAngularVelocityThreshold &&
         glm::length(_rb->Velocity()) < kStoppedThreshold;
}

}  // namespace Vaskel
