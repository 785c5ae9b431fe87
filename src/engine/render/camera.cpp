/*
 * Converts points between the world, the viewport and the screen, and builds the matrix that draws
 * them. All of it rests on ViewSizeAt, so a touch and a drawn point agree on scale. ShakeOffset
 * enters only ViewProjection; the point conversions ignore it.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/render/screen.h"

namespace pluck {
namespace {

constexpr float kNearPlane = 0.5f;
constexpr float kFarPlane = 200;

}  // namespace

Vec2 Camera::ViewSizeAt(float depth) const {
  const float designHeight = 2 * depth * std::tan(glm::radians(_fieldOfView) / 2);
  return Screen::CanvasSize() * (designHeight / kDesignSize.y);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 local = glm::inverse(GetNode().Rotation()) * (world - GetNode().Position());
  // A point at the camera's own depth has no projection: the view there has no size to divide by,
  // so it reads as the middle of the screen.
  const Vec2 fraction = local.z == 0 ? Vec2(0) : Vec2(local) / ViewSizeAt(local.z);
  return {(fraction + 0.5f) * Screen::Size(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixels, float depth) const {
  return ViewportToWorldPoint(pixels / Screen::Size(), depth);
}

Vec3 Camera::ViewportToWorldPoint(Vec2 fraction, float depth) const {
  return GetNode().Position() + GetNode().Rotation() * Vec3((fraction - 0.5f) * ViewSizeAt(depth), depth);
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
  const Vec3 direction((pixels / Screen::Size() - 0.5f) * ViewSizeAt(1), 1);
  return {GetNode().Position(), GetNode().Rotation() * glm::normalize(direction)};
}

Mat4 Camera::ViewProjection() const {
  // Clip w becomes the depth along +z. After the division by w, the near plane lands at -1 and the
  // far plane at 1.
  const Vec2 zoom = 2.0f / ViewSizeAt(1);
  const float range = kFarPlane - kNearPlane;
  const Mat4 projection(Vec4(zoom.x, 0, 0, 0), Vec4(0, zoom.y, 0, 0),
                        Vec4(0, 0, (kFarPlane + kNearPlane) / range, 1),
                        Vec4(0, 0, -2 * kFarPlane * kNearPlane / range, 0));
  const Quat toCamera = glm::inverse(GetNode().Rotation());
  Mat4 view = glm::mat4_cast(toCamera);
  view[3] = Vec4(-(toCamera * GetNode().Position()) - Vec3(ShakeOffset, 0), 1);
  return projection * view;
}

}  // namespace pluck
