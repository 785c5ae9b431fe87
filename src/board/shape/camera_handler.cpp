/*
 * Slides the rig along its forward axis to show a wanted width, and moves the tray canvas with it.
 * OnStart works out the rig's positions for the narrowest and widest views. Place then picks a
 * point between them, so it needs OnStart to have run.
 */
#include "board/shape/camera_handler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/blueprint/shape_blueprint.h"
#include "board/shape/shape_displayer_configuration.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/game_configuration.h"
#include "core/config/remote_keys.h"
#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "engine/animation/camera_shaker.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Vaskel {
namespace {

constexpr Seconds kMoveTime = 0.5s;
// How far in front of the shape's centre the tray is, as a share of the width shown: clear of any turn.
constexpr float kTrayLead = 0.6f;

}  // namespace

void CameraHandler::OnBuild() {
  _cameraShaker = &_camera.GetNode().Add<pluck::CameraShaker>();
}

void CameraHandler::OnCreate() {
  GameServiceLocator::Register(*this);
}

void CameraHandler::OnStart() {
  _configuration = Get<GameConfiguration>().ShapeDisplayerConfig.get();
  Compute();
}

// Widths are those of the design frame, which every screen shows whole, so a resize changes nothing here.
void CameraHandler::Compute() {
  const Node& rig = GetNode();
  const float distance = glm::distance(rig.Position(), _targetPointToMeasure.Position());
  const float width = _camera.ViewSizeAt(distance).x * kDesignSize.x / Screen::CanvasSize().x;
  // The width seen grows in proportion to distance. If 10 is seen from 20 away, 5 needs a distance
  // of 10, so the rig goes forward by 10.
  const auto showing = [&](float wide) {
    return rig.Position() + rig.Forward() * (distance - distance / width * wide);
  };
  _closestPosition = showing(_configuration->MinWideDistance);
  _furthestPosition = showing(_configuration->MaxWideDistance);
}

void CameraHandler::Place(const ShapeBlueprint& shape, Vec3Int min, Vec3Int max, bool animated) {
  const float zoom =
      VaskelManagerProxy::RemoteConfigGetFloat(RemoteKeys::ShapeZoom.With(shape.Name), shape.ZoomWideOffset);
  const Vec3 cells = max - min + 1;
  const float least = _configuration->MinWideDistance;
  const float most = _configuration->MaxWideDistance;
  // The footprint's diagonal leaves room for a turn about the vertical axis: 3 by 4 cells need 5,
  // unless the shape is taller than that.
  const float extent = std::max(std::hypot(cells.x, cells.z), cells.y);
  const float wide = std::clamp(extent + zoom + _configuration->SafeWideOffset, least, most);
  DebugLog::YellowText(fmt::format("{0} of {1}<->{2}", wide, least, most));

  // Equal limits would make the share divide by zero, so 0 is used.
  const Vec3 position =
      Lerp(_closestPosition, _furthestPosition, most > least ? (wide - least) / (most - least) : 0);
  // Measured from where the rig is going: 20 from the target and 10 wide puts the tray at 20 - 6 =
  // 14.
  const float planeDistance = glm::distance(_targetPointToMeasure.Position(), position) - kTrayLead * wide;
  const auto setPlane = [this](float distance) { _trayCanvas.SetPlaneDistance(distance); };
  // Stopped first, or two moves would pull at the same rig and canvas.
  _move.Kill();
  _move = Sequence(*this)
              .Append(TweenMove(GetNode(), position, kMoveTime))
              .Join(TweenFloat(*this, _trayCanvas.PlaneDistance(), planeDistance, kMoveTime, setPlane));
  if (!animated) _move.Complete();
}

}  // namespace Vaskel
