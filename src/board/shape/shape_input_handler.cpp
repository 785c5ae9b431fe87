/*
 * Turns the shape under dragging fingers and collects the cube under a tap. Both paths run only
 * during active play and ignore fingers that began on the interface. In the late update, ReadDrag
 * averages the fingers' movement, which becomes degrees that turn the holder about the pivot;
 * _remainingDelta carries what is still to be eased in from frame to frame. A lifted finger that
 * counts as a tap is instead cast as a ray through CubeAt. OnStart has to run before either path,
 * since it sets the configuration and the state machine that they read.
 */
#include "board/shape/shape_input_handler.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_info.h"
#include "board/shape/cube_rays.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Vaskel {
namespace {

// For each canvas unit, so that a drag across the screen turns as far in any window.
constexpr float kDegreesPerUnit = 0.1f;
// In degrees, squared.
constexpr float kSpentGlide = 0.2f;

// What the fingers that began off the interface did in this frame.
struct Drag {
  Vec2 Movement;  // Of their centre, in canvas units.
  bool MayStillTap;
};

// Empty when no such finger is down, which differs from a finger at rest: that one gives zero
// movement and keeps the glide from running on. Two fingers that move 10 and 30 pixels count as
// 20.
std::optional<Drag> ReadDrag() {
  const Finger* first = nullptr;
  Vec2 moved(0);
  float count = 0;
  for (const Finger& finger : Input::Current().Fingers()) {
    if (finger.StartedOverGui) continue;
    if (!first) first = &finger;
    moved += finger.Position - finger.LastPosition;
    ++count;
  }
  if (!first) return std::nullopt;
  const bool near = glm::distance(first->StartPosition, first->Position) < Input::SwipeThreshold();
  return Drag{moved / count / Screen::PixelsPerUnit(), near && first->Age < Input::kTapThreshold};
}

}  // namespace

void ShapeInputHandler::OnCreate() {
  GameServiceLocator::Register(*this);
}

void ShapeInputHandler::OnStart() {
  _config = Get<GameConfiguration>().ShapeDisplayerConfig.get();
  _stateMachine = &Get<StateMachine>();
  Recalibrate();
  // Last, because the handler reads _stateMachine, which is null until the lines above have run.
  Input::Current().OnFingerUp.Subscribe(this, &ShapeInputHandler::OnFingerUp);
}

// The pivot is a snapshot: if the holder moves later, it turns about the old point until this is
// called again.
void ShapeInputHandler::Recalibrate() {
  _pivotPosition = _holder.Position();
}

bool ShapeInputHandler::IsPlaying() const {
  return _stateMachine->IsIn(_stateMachine->ActivePlay);
}

CubeElement* ShapeInputHandler::CubeAt(Vec2 screenPosition) const {
  return CubeAt(screenPosition, CubeRays(Get<ShapeDisplayer>()));
}

CubeElement* ShapeInputHandler::CubeAt(Vec2 screenPosition, const CubeRays& rays) const {
  return rays.CubeOn(_camera.ScreenPointToRay(screenPosition));
}

void ShapeInputHandler::OnFingerUp(const Finger& finger) {
  if (!finger.IsTap || finger.IsOverGui || finger.StartedOverGui) return;
  if (!IsPlaying() || !AllowCubeInteraction) return;
  CubeElement* cube = CubeAt(finger.Position);
  if (cube && cube->PeekInteractive()) {
    Get<ShapeDisplayer>().TryCollectCube(cube, cube->ObstacleInfo->CollectBehaviour());
  }
}

// The finger's own movement is applied at once, and as much again is eased in after it.
void ShapeInputHandler::OnLateUpdate() {
  if (!allowRotation || !IsPlaying()) return;
  const std::optional<Drag> drag = ReadDrag();
  // While the finger may still tap, the shape holds still, glide included, so the cube stays under
  // it. With no finger down, a rest shorter than about 0.45 degrees isn't worth turning.
  if (drag ? drag->MayStillTap : glm::dot(_remainingDelta, _remainingDelta) < kSpentGlide) return;

  const Vec2 delta = drag ? drag->Movement * _config->Sensitivity * kDegreesPerUnit : Vec2(0);
  _remainingDelta += delta;
  // The exponential makes the easing independent of the frame rate: with a damping of 5, a frame
  // of 0.02 seconds releases about 0.095 of the rest. Negative damping releases it whole.
  const float share = _config->Damping < 0 ? 1 : 1 - std::exp(-_config->Damping * Time::Delta().count());
  const Vec2 released = _remainingDelta * Clamp01(share);
  const Vec2 turn = delta + released;
  _holder.RotateAround(_pivotPosition, -kUp, turn.x);
  _holder.RotateAround(_pivotPosition, kRight, turn.y);

  const bool glides = !drag && _config->Damping > 0;
  const float inertia = std::clamp(_config->Inertia, 0.0f, ShapeDisplayerConfiguration::kMostInertia);
  // In a glide, inertia keeps back part of what was just turned: with 0.5, releasing 2 of 10
  // degrees leaves 9. At 1 the rest would not shrink, hence the clamp.
  _remainingDelta -= released * (glides ? 1 - inertia : 1);
}

}  // namespace Vaskel
