// The board's tuning, from content/config/board.json.
#pragma once

#include <memory>

#include "core/namespaces.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace Vaskel {

class ChainObstacleBehaviour;
class IceObstacleBehaviour;
class StickyBehaviour;

// Lengths are in cubes, angles in degrees.
class ShapeDisplayerConfiguration {
 public:
  // Everything but the obstacles.
  static ShapeDisplayerConfiguration Read(const Json& json);

  // Whether the remote configuration asks for InitialTiltXRotation.
  bool DisplayVerticalTilt() const;
  // That tilt if it does, and else no rotation.
  Quat VerticalTilt() const;

  float InitialTiltXRotation = -23.795f;
  float Spacing = 0.2f;

  // The drag. Below 0, Damping applies a movement whole in its own frame; Inertia lets the shape glide on.
  float Sensitivity = 1;
  float Damping = -1;
  float Inertia = 0;
  // At 1 a released shape would turn for ever. Up to this it comes to rest within seconds.
  static constexpr float kMostInertia = 0.9f;

  float CubeFlySpeed = 0;  // Cubes a second.
  float yOffset = 0.5f;    // How far a tapped cube rises on its way to the tray.
  Curve CubeFlyEase;       // Back into the shape.
  Curve CubeShapeCubes;    // Gravity.
  Curve RegroupEase;

  // The least and the most that the camera shows across the screen, and the margin round a shape.
  float MinWideDistance = 4.5f;
  float MaxWideDistance = 8;
  float SafeWideOffset = -1.5f;

  std::shared_ptr<ChainObstacleBehaviour> ChainObstacleConfig;
  std::shared_ptr<IceObstacleBehaviour> IceObstacleConfig;
  std::shared_ptr<StickyBehaviour> StickyBehaviourConfig;
};

}  // namespace Vaskel
