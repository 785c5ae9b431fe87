// A perspective view along its node's +z.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace pluck {

class Camera : public Component {
 public:
  // `fieldOfView` is the vertical angle of the design frame. Like the canvas, the camera shows all of that
  // frame on any screen, and more round it.
  explicit Camera(float fieldOfView) : _fieldOfView(fieldOfView) {}

  // The width and height seen at that distance along the viewing axis.
  Vec2 ViewSizeAt(float depth) const;
  // Pixels, with the depth as z.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 pixels, float depth) const;
  // From (0, 0) at the bottom left to (1, 1).
  Vec3 ViewportToWorldPoint(Vec2 fraction, float depth) const;
  Ray ScreenPointToRay(Vec2 pixels) const;
  // From the world to clip space.
  Mat4 ViewProjection() const;

  // Moves the picture without moving the node, so that what is placed by the camera shakes with the rest.
  Vec2 ShakeOffset{0};

 private:
  float _fieldOfView;
};

}  // namespace pluck
