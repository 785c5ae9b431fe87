/*
 * Finds a pixel where a tap would reach a given cube. It tries points on the faces turned to the
 * camera, projects them to the screen and keeps the first that the input handler's own ray test
 * gives back as this cube, with no touch area over it.
 */
#include "board/shape/tap_point.h"

#include <array>

#include "board/cube/cube_element.h"
#include "board/shape/camera_handler.h"
#include "board/shape/cube_rays.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "core/services/game_service_locator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/touch_area.h"

namespace Vaskel {
namespace {

// The middle of a face, then a point towards each corner, in cubes.
constexpr std::array<Vec2, 5> kFacePoints{
    {{0, 0}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {-0.3f, -0.3f}, {0.3f, -0.3f}}};
// The cosine beyond which a face is too nearly edge-on to be aimed at.
constexpr float kLeastFacing = 0.15f;

bool TapHits(Vec2 pixel, const CubeElement& cube, const CubeRays& rays) {
  return Rect{Vec2(0), Screen::Size()}.Contains(pixel) &&
         Get<ShapeInputHandler>().CubeAt(pixel, rays) == &cube && !TouchArea::At(pixel);
}

}  // namespace

std::optional<TapPoint> TapPoint::On(const CubeElement& cube) {
  if (!cube.IsInteractible()) return std::nullopt;
  return On(cube, CubeRays(Get<ShapeDisplayer>()));
}

std::optional<TapPoint> TapPoint::On(const CubeElement& cube, const CubeRays& rays) {
  if (!cube.IsInteractible()) return std::nullopt;
  const Camera& camera = Get<CameraHandler>().GetCamera();
  const Node& node = cube.Tr();
  // In the cube's own space.
  const Vec3 toCamera =
      glm::inverse(node.Rotation()) * glm::normalize(camera.GetNode().Position() - node.Position());
  // Points outside, axes inside: the middles of the visible faces are tried before any point near
  // a corner.
  for (const Vec2 onFace : kFacePoints) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
      Vec3Int normal(0);
      // Of two opposite faces just one can look at the camera: -0.6 along x picks the face at -x.
      normal[axis] = toCamera[axis] > 0 ? 1 : -1;
      // The direction has length one, so its part along an axis is the cosine for that face. A
      // neighbour on that side covers the face.
      if (std::abs(toCamera[axis]) < kLeastFacing || Get<ShapeDisplayer>().CubeAt(cube.Coords() + normal))
        continue;
      Vec3 point = Vec3(normal) / 2.0f;
      point[(axis + 1) % 3] = onFace.x;
      point[(axis + 2) % 3] = onFace.y;
      const Vec3 world = node.TransformPoint(point);
      // Rounded before the test, so the pixel returned is the very one that was tested.
      const Vec2 pixel = glm::round(Vec2(camera.WorldToScreenPoint(world)));
      if (TapHits(pixel, cube, rays)) return TapPoint{world, pixel};
    }
  }
  return std::nullopt;
}

}  // namespace Vaskel
