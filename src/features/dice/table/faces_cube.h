// The die: it knows when it has come to rest, and which face is up.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "features/dice/table/face_info.h"

namespace Vaskel {

class FacesCube : public Component {
 public:
  // The prize, the face, and the face's presentation pivot.
  using Settled = std::function<void(const FaceReward&, Node&, Node&)>;
  static constexpr std::size_t kFaceCount = 6;
  static constexpr float kSize = 1.9f;

  void Init(const std::vector<FaceReward>& rewards);
  // Calls back once. A die that hasn't settled in ten seconds, or has left the box, is read as it lies.
  void WatchForRest(Settled onDiceSettled);
  // Out of the simulation, and nobody is called.
  void Hold();

  RigidBody& Rb() const { return *_rb; }

 private:
  void OnBuild() override;
  void OnDisable() override { Hold(); }
  void OnUpdate() override;
  bool IsAtRest() const;

  std::array<FaceInfo*, kFaceCount> _faces{};
  RigidBody* _rb = nullptr;
  Settled _onDiceSettled;
  Seconds _inFlight{};
};

}  // namespace Vaskel
