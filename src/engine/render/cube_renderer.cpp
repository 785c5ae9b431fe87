/*
 * Fills one cube instance from the node's world matrix and hands it to the painter, then a second
 * one if there is an overlay.
 */
#include "engine/render/cube_renderer.h"

#include "engine/render/painter.h"

namespace pluck {
namespace {

// Of a face's width. The picture stays clear of the rounded edges.
constexpr float kPictureSize = 0.86f;

void SetPicture(CubeInstance& cube, const TextureRegion& region, float size) {
  cube.Uv = region.Uv;
  cube.Page = static_cast<float>(region.Page);
  cube.PictureSize = size;
}

}  // namespace

void CubeRenderer::OnDraw(Painter& painter) const {
  if (Enclosed || Body.A <= 0) return;
  const Mat4& world = GetNode().WorldMatrix();
  // The alpha travels apart from the body's colour, which is packed as opaque, so that it isn't
  // applied twice.
  CubeInstance cube{.AxisX = world[0],
                    .AxisY = world[1],
                    .AxisZ = world[2],
                    .Center = world[3],
                    .Alpha = Clamp01(Body.A),
                    .Body = Pack(Body.WithAlpha(1)),
                    .Glow = Pack(Glow)};
  if (Face) SetPicture(cube, painter.Pages().Find(*Face), kPictureSize);
  painter.DrawCube(cube);

  if (!Overlay || OverlayAlpha <= 0) return;
  SetPicture(cube, painter.Pages().Find(*Overlay), 1);
  // Multiplied, so that the overlay fades with the cube: 0.5 over a cube at 0.5 is drawn at 0.25.
  cube.Alpha *= Clamp01(OverlayAlpha);
  cube.Body = {};
  painter.DrawCube(cube);
}

}  // namespace pluck
