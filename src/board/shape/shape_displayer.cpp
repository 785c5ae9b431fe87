// The board's nodes, and how it stands in space.
#include "board/shape/shape_displayer.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/symbols/symbols_distributor.h"
#include "board/tray/tray.h"
#include "core/config/game_configuration.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

constexpr float kCubeSize = 1;
constexpr Seconds kStabilizeTime = 0.5s;
// Angles that differ by less are equal, whichever way they were rounded.
constexpr float kAngleTolerance = 0.01f;
// In cells: a line of sight starts just off its face, and is followed in such steps.
constexpr float kOffFace = 0.51f;
constexpr float kSightStep = 0.2f;

}  // namespace

ShapeDisplayer::ShapeDisplayer() = default;

ShapeDisplayer::~ShapeDisplayer() = default;

// The intro's node is inside the tilted ones, so that the shape spins about its own upright.
void ShapeDisplayer::OnBuild() {
  _initialVerticalRotationHolder = &GetNode().AddChild("VerticalRotation");
  _initialHorizontalRotationHolder = &_initialVerticalRotationHolder->AddChild("HorizontalRotation");
  _introAnimationRotation = &_initialHorizontalRotationHolder->AddChild("FakeRotator");
  _holder = &_introAnimationRotation->AddChild("Holder");
}

void ShapeDisplayer::OnCreate() {
  GameServiceLocator::Register(*this);
}

void ShapeDisplayer::OnStart() {
  _config = Get<GameConfiguration>().ShapeDisplayerConfig.get();
  GameServiceLocator::GetWhenAvailable<Tray>(this, [this](Tray& tray) { _tray = &tray; });
}

void ShapeDisplayer::OnLayout() {
  _enclosedCubes.Update(*this);
}

void ShapeDisplayer::Reset() {
  // They go at the end of the frame, and no finger may find one meanwhile.
  for (const Handle<CubeElement>& cube : _cubesArray) {
    if (cube) cube->SetInteractive(false);
  }
  Extentions::DestroyChildren(*_holder);
  ResetArray();
  _cubesLeft = 0;
  _gravityHandler.Reset(*this);

  // A regroup, an intro or a straightening of the last stage ends here.
  for (Node* node : {_introAnimationRotation, _holder}) {
    KillTweens(*node);
    node->SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation).SetLocalScale(1);
  }

  _cachedShapeRotation = _holder->LocalRotation();
  auto& fingerUpdate = Input::Current().OnFingerUpdate;
  fingerUpdate.Unsubscribe(this, &ShapeDisplayer::OnFingerUpdate);
  fingerUpdate.Subscribe(this, &ShapeDisplayer::OnFingerUpdate);
}

void ShapeDisplayer::OnFingerUpdate(const Finger& /*finger*/) {
  if (AngleBetween(_cachedShapeRotation, _holder->LocalRotation()) == 0) return;
  Input::Current().OnFingerUpdate.Unsubscribe(this, &ShapeDisplayer::OnFingerUpdate);
  GameActionsFlags::RotationMade().Invoke();
}

float ShapeDisplayer::CellPitch() const {
  return kCubeSize + _cachedSpacing;
}

void ShapeDisplayer::ComputeCenterCoords(Vec3Int summedCoords, int totalPieces) {
  _shapeCenterCoords = summedCoords / totalPieces;
  _shapeCenterExact = Vec3(summedCoords) / static_cast<float>(totalPieces);
  CachedStartLocalPosition = -_shapeCenterExact * CellPitch();
}

Vec3 ShapeDisplayer::GetLocalPosition(Vec3Int coords) const {
  return CachedStartLocalPosition + Vec3(coords) * CellPitch();
}

Vec3 ShapeDisplayer::GetWorldPosition(Vec3Int coords) const {
  return _holder->TransformPoint(GetLocalPosition(coords));
}

Vec3 ShapeDisplayer::GetPositionRelativeToFakeRotator(Vec3Int coords) const {
  return _introAnimationRotation->InverseTransformPoint(GetWorldPosition(coords));
}

// By the grid, since a cube whose obstacle is breaking has no collider for a ray to hit.
bool ShapeDisplayer::IsInSight(Vec3Int coords, Vec3 eye) const {
  const Vec3 eyeCell = (_holder->InverseTransformPoint(eye) - CachedStartLocalPosition) / CellPitch();
  const Vec3 step = glm::normalize(eyeCell - Vec3(coords)) * kSightStep;
  return std::ranges::any_of(kDirections, [&](Direction face) {
    for (Vec3 point = Vec3(coords) + Vec3(UnitStep(face)) * kOffFace;; point += step) {
      const Vec3Int cell = glm::round(point);
      if (CubeAt(cell)) return false;
      if (!_cubesArray.Contains(cell)) return glm::dot(Vec3(UnitStep(face)), step) > 0;
    }
  });
}

StableAngle ShapeDisplayer::CheckStableAngle() const {
  StableAngle closest{AngleBetween(kNoRotation, _holder->LocalRotation()), kNoRotation};
  for (const float turn : {90.0f, 180.0f, 270.0f}) {
    const Quat rotation = AngleAxis(turn, kUp);
    const float angle = AngleBetween(rotation, _holder->LocalRotation());
    if (angle < closest.Angle - kAngleTolerance) closest = {angle, rotation};
  }
  return closest;
}

void ShapeDisplayer::Stabilize(Quat closestRotation) {
  KillTweens(*_holder);
  TweenLocalRotate(*_holder, closestRotation, kStabilizeTime).SetEase(Ease::InOutQuint);
}

}  // namespace Vaskel
