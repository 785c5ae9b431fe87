/*
 * Reads the board's tuning from JSON, holding many of its numbers to a range, and chooses the
 * vertical tilt by a remote setting. Read leaves the obstacle pointers null.
 */
#include "board/shape/shape_displayer_configuration.h"

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/remote_keys.h"
#include "engine/content/json.h"

namespace Vaskel {
namespace {

// Beyond this, the shape would leave the camera's range.
constexpr float kWidestView = 24;

}  // namespace

ShapeDisplayerConfiguration ShapeDisplayerConfiguration::Read(const Json& json) {
  // The keys that the object may have. A new setting needs its key here as well as a read below.
  json.Only({"initialTiltXRotation", "spacing", "sensitivity", "damping", "inertia", "cubeFlySpeed",
             "yOffset", "cubeFlyEase", "cubeShapeCubes", "regroupEase", "minWideDistance", "maxWideDistance",
             "safeWideOffset"});
  ShapeDisplayerConfiguration config;
  config.InitialTiltXRotation = json["initialTiltXRotation"].Float(-90, 90);
  config.Spacing = json["spacing"].Float(0, 1);
  config.Sensitivity = json["sensitivity"].Float(0);
  config.Damping = json["damping"].Float();
  config.Inertia = json["inertia"].Float(0, kMostInertia);
  config.CubeFlySpeed = json["cubeFlySpeed"].Float(1);
  config.yOffset = json["yOffset"].Float();
  config.CubeFlyEase = Curve::Read(json["cubeFlyEase"]);
  config.CubeShapeCubes = Curve::Read(json["cubeShapeCubes"]);
  config.RegroupEase = Curve::Read(json["regroupEase"]);
  config.MinWideDistance = json["minWideDistance"].Float(1, kWidestView);
  // The least distance is read first because it is the lower bound here: with a least of 6, the
  // most must lie between 6 and 24.
  config.MaxWideDistance = json["maxWideDistance"].Float(config.MinWideDistance, kWidestView);
  config.SafeWideOffset = json["safeWideOffset"].Float();
  return config;
}

bool ShapeDisplayerConfiguration::DisplayVerticalTilt() const {
  // Only the value 1 turns the tilt on. The fallback of 0 leaves it off.
  return VaskelManagerProxy::RemoteConfigGetInt(RemoteKeys::VerticalTilt, 0) == 1;
}

Quat ShapeDisplayerConfiguration::VerticalTilt() const {
  return AngleAxis(DisplayVerticalTilt() ? InitialTiltXRotation : 0, kRight);
}

}  // namespace Vaskel
