/*
 * Turns the draw calls made during a walk of the tree into ordered batches. The scope carries
 * alpha and clip down the tree, while the stack of layers holds the view and marks where each
 * layer's waiting cubes and quads begin. Quads go straight into the list unless they must follow
 * cubes; cubes wait until Restore closes their layer and FinishPass writes them out. BeginFrame
 * must come first and EndFrame last, and planes and draw calls need an open layer, whose view they
 * read.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace pluck {
namespace {

// Anything below this rounds to 0 in eight bits.
constexpr float kFaintestAlpha = 0.5f / 255;

Corners CornersOf(const Rect& rect) {
  return {rect.Min, Vec2(rect.Max.x, rect.Min.y), rect.Max, Vec2(rect.Min.x, rect.Max.y)};
}

std::array<Vec4, 4> Project(const Plane& plane, const Corners& corners) {
  return {plane.At(corners[0]), plane.At(corners[1]), plane.At(corners[2]), plane.At(corners[3])};
}

bool Overlaps(const Rect& bounds, const PixelRect& clip) {
  return bounds.Size().x > 0 && bounds.Size().y > 0 && bounds.Overlaps({clip.Min, clip.Max});
}

// The sign of a determinant over x, y and w. Nothing is divided by w, so it also holds for a plane
// that reaches behind the camera. With x to the right, y up and the origin in front, it is
// positive.
bool FacesCamera(const Plane& plane) {
  const auto homogeneous = [](Vec4 v) { return Vec3(v.x, v.y, v.w); };
  return glm::dot(glm::cross(homogeneous(plane.AxisX), homogeneous(plane.AxisY)), homogeneous(plane.Origin)) >
         0;
}

// The shake is added to the eye because ViewProjection subtracts it in camera space. Both then
// describe the same shifted camera, and cubes are sorted from where they are seen.
CubeView ViewOf(const Camera& camera) {
  const Quat rotation = camera.GetNode().Rotation();
  return {.ViewProjection = camera.ViewProjection(),
          .Eye = camera.GetNode().Position() + rotation * Vec3(camera.ShakeOffset, 0),
          .Rotation = rotation,
          .PixelSize = camera.ViewSizeAt(1).y / Screen::Size().y};
}

}  // namespace

PackedColor Pack(Color color) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

void Painter::BeginFrame(TexturePages& pages) {
  _pages = &pages;
  _list.ScreenSize = Screen::Size();
  _list.Batches.clear();
  _list.Quads.clear();
  _list.Cubes.clear();
  _scope = {.Clip = {{0, 0}, _list.ScreenSize}};
  _layers.clear();
  _sharing.reset();
  _cubes.clear();
  _lateQuads.clear();
}

const DrawList& Painter::EndFrame() {
  // The last layer may have left its cubes to a next one that never came. They are drawn here with
  // its own view.
  if (_sharing) FinishPass(*_sharing);
  _sharing.reset();
  return _list;
}

void Painter::Restore(const Scope& scope) {
  // Innermost first: an inner layer's cubes lie at the end of the waiting lists, and finishing it
  // cuts the lists back to where the outer layer's part ends.
  while (_layers.size() > scope.OpenLayers) {
    const Layer& layer = _layers.back();
    if (layer.SharesCubePass) {
      _sharing = layer;
    } else {
      FinishPass(layer);
    }
    _layers.pop_back();
  }
  _scope = scope;
}

bool Painter::IsVisible() const {
  const Vec2Int room = _scope.Clip.Max - _scope.Clip.Min;
  return _scope.Alpha >= kFaintestAlpha && room.x > 0 && room.y > 0 && !_layers.empty() &&
         _layers.back().HasCamera;
}

void Painter::OpenLayer(const LayerSettings& settings) {
  const bool outermost = _layers.empty();
  // An inner layer starts as a copy of the one round it, so without a camera it keeps that view
  // and order.
  Layer layer = outermost ? Layer{} : _layers.back();
  if (settings.Camera)
    layer = {.HasCamera = true, .View = ViewOf(*settings.Camera), .CubesFirst = settings.CubesFirst};
  layer.SharesCubePass = outermost && settings.SharesCubePass;
  if (outermost) {
    // Cubes left by a layer with another view would be drawn out of place.
    if (_sharing && _sharing->View.ViewProjection != layer.View.ViewProjection) FinishPass(*_sharing);
    _sharing.reset();
  } else {
    // An outermost layer keeps both starts at 0 instead, and so takes in the cubes that a sharing
    // layer left waiting.
    layer.FirstCube = _cubes.size();
    layer.FirstLateQuad = _lateQuads.size();
  }
  _layers.push_back(layer);
  _scope.OpenLayers = _layers.size();
}

void Painter::ClipTo(const Node& node) {
  if (_layers.empty()) return;
  const Rect bounds = PixelBounds(Project(PlaneOf(node), CornersOf(node.LocalRect())));
  // Clamping to the current clip means that a clip can only shrink. Within 0 to 100, a node from
  // 80 to 130 leaves 80 to 100; one wholly outside leaves no room, and IsVisible turns false.
  const auto within = [&](Vec2 pixels) {
    return Vec2Int(glm::clamp(glm::round(pixels), Vec2(_scope.Clip.Min), Vec2(_scope.Clip.Max)));
  };
  _scope.Clip = {within(bounds.Min), within(bounds.Max)};
}

Plane Painter::PlaneOf(const Node& node, bool depthTested) const {
  const Mat4& toClip = _layers.back().View.ViewProjection;
  const Mat4& world = node.WorldMatrix();
  return {toClip * world[3], toClip * world[0], toClip * world[1], depthTested};
}

Plane Painter::PlaneFacingCamera(const Node& node) const {
  const CubeView& view = _layers.back().View;
  const Mat4& world = node.WorldMatrix();
  // Only the lengths of the node's axes are used, so its scale is kept and its rotation dropped.
  return {view.ViewProjection * world[3],
          view.ViewProjection * Vec4(view.Rotation * kRight * glm::length(world[0]), 0),
          view.ViewProjection * Vec4(view.Rotation * kUp * glm::length(world[1]), 0)};
}

float Painter::PixelsPerUnit(const Plane& plane) const {
  if (plane.Origin.w <= 0) return 0;
  const auto pixelsAlong = [&](Vec4 axis) {
    // How fast x/w and y/w change along the axis at the origin, by the quotient rule. Clip space
    // is 2 wide, hence the half below: a step of 0.01 on a screen 1000 pixels wide is 5 pixels.
    const Vec2 step = (Vec2(axis) - Vec2(plane.Origin) * (axis.w / plane.Origin.w)) / plane.Origin.w;
    return glm::length(step * Vec2(_list.ScreenSize)) / 2;
  };
  // The geometric mean of both axes: 4 and 9 pixels give 6.
  return std::sqrt(pixelsAlong(plane.AxisX) * pixelsAlong(plane.AxisY));
}

bool Painter::MayShow(const Plane& plane, const Rect& rect) const {
  return Overlaps(PixelBounds(Project(plane, CornersOf(rect))), _scope.Clip);
}

// What reaches behind the camera has no bounds on the screen, and is left to the renderer to clip.
Rect Painter::PixelBounds(const ClipCorners& corners) const {
  const Vec2 screen(_list.ScreenSize);
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec4& corner : corners) {
    // Written as a negation so that a w that is not a number also counts as unbounded.
    if (!(corner.w > 0)) return {{0, 0}, screen};
    const Vec2 pixel = (Vec2(corner) / corner.w + 1.0f) * screen * 0.5f;
    bounds = {glm::min(bounds.Min, pixel), glm::max(bounds.Max, pixel)};
  }
  return bounds;
}

// True when each corner lies beyond its own corner of the screen, give or take a quarter of a pixel.
bool Painter::CoversScreen(const ClipCorners& corners) const {
  if (_scope.Clip != PixelRect{{0, 0}, _list.ScreenSize}) return false;
  // A pixel is 2 / size wide in clip space, so a quarter of one is 0.5 / size.
  const Vec2 reach = 1.0f - 0.5f / Vec2(_list.ScreenSize);
  return std::ranges::equal(corners, CornersOf({Vec2(-1), Vec2(1)}), [&](Vec4 corner, Vec2 side) {
    return corner.w > 0 && glm::all(glm::greaterThanEqual(Vec2(corner) * side, reach * corner.w));
  });
}

void Painter::DrawQuad(const Plane& plane, const Corners& corners, const Corners& uvs, const Ink& ink) {
  const float alpha = Clamp01(ink.Tint.A) * _scope.Alpha;
  if (alpha < kFaintestAlpha || (plane.DepthTested && !FacesCamera(plane))) return;
  const ClipCorners projected = Project(plane, corners);
  if (!Overlaps(PixelBounds(projected), _scope.Clip)) return;

  // The colour is premultiplied by the alpha in either case. An additive quad then stores 0 as its
  // alpha, so it covers nothing behind it.
  const PackedColor tint = Pack((ink.Tint * alpha).WithAlpha(ink.Additive ? 0 : alpha));
  Quad quad;
  for (std::size_t i = 0; i < quad.size(); ++i)
    quad[i] = {projected[i], Vec3(uvs[i], ink.Page), tint, ink.Filter};

  // These must come after the layer's cubes, which aren't in the list yet, so they wait for
  // FinishPass.
  if (plane.DepthTested || _layers.back().CubesFirst) {
    _lateQuads.push_back(
        {quad, plane.DepthTested ? DrawBatch::Kind::DepthTestedQuads : DrawBatch::Kind::Quads, _scope.Clip});
  } else if (ink.Opaque && ink.Filter.Saturation == 1 && tint[3] == 255 && CoversScreen(projected)) {
    // Nothing painted so far can show through, so it is dropped. Cubes still waiting are kept, as
    // they are drawn later.
    _list.Batches.clear();
    _list.Quads.clear();
    _list.Cubes.clear();
    Append(quad, DrawBatch::Kind::OpaqueQuads, _scope.Clip);
  } else {
    Append(quad, DrawBatch::Kind::Quads, _scope.Clip);
  }
}

void Painter::DrawRect(const Plane& plane, const Rect& rect, const Rect& uv, const Ink& ink) {
  // Corners run from the bottom left, while a region's uv starts at the top, so the two y values
  // change places.
  DrawQuad(plane, CornersOf(rect), CornersOf({{uv.Min.x, uv.Max.y}, {uv.Max.x, uv.Min.y}}), ink);
}

void Painter::DrawSprite(const Plane& plane, const Rect& rect, const Sprite& sprite, Color tint,
                         bool additive) {
  const TextureRegion region = _pages->Find(sprite);
  DrawRect(plane, rect, region.Uv, {.Page = region.Page, .Tint = tint, .Additive = additive});
}

void Painter::DrawCube(const CubeInstance& cube) {
  const Vec3 squares(glm::dot(cube.AxisX, cube.AxisX), glm::dot(cube.AxisY, cube.AxisY),
                     glm::dot(cube.AxisZ, cube.AxisZ));
  // A cube flattened along an axis is skipped, as is one whose size is not a number.
  if (!(std::min({squares.x, squares.y, squares.z}) > 0)) return;

  // Its bounding sphere against the four planes through the eye and the clip's sides.
  const CubeView& view = _layers.back().View;
  const Vec4 center = view.ViewProjection * Vec4(cube.Center, 1);
  // Half the diagonal of the box: about 0.87 for a unit cube.
  const float radius = std::sqrt(squares.x + squares.y + squares.z) / 2;
  const Vec2 middle = Vec2(_list.ScreenSize) * 0.5f;
  // Back from clip space to world units across the view, while the clip's sides become slopes per
  // unit of depth.
  const Vec2 sideways = Vec2(center) * middle * view.PixelSize;
  const Vec2 low = (Vec2(_scope.Clip.Min) - middle) * view.PixelSize;
  const Vec2 high = (Vec2(_scope.Clip.Max) - middle) * view.PixelSize;
  for (int axis = 0; axis < 2; ++axis) {
    // The exact factor would be the root of 1 + slope². 1 + |slope| is never smaller, so the test
    // may keep a hidden cube but doesn't drop a visible one: for a slope of 0.5 it is 1.5 against
    // 1.12.
    if (sideways[axis] - high[axis] * center.w > radius * (1 + std::abs(high[axis]))) return;
    if (low[axis] * center.w - sideways[axis] > radius * (1 + std::abs(low[axis]))) return;
  }
  _cubes.push_back({cube, _scope.Clip});
  // Applied now, since the scope has moved on by the time the cube is written out.
  _cubes.back().Instance.Alpha *= _scope.Alpha;
}

void Painter::Append(const Quad& quad, DrawBatch::Kind kind, const PixelRect& clip) {
  std::vector<DrawBatch>& batches = _list.Batches;
  // Only neighbours of the same kind and clip are joined, which keeps the order of painting.
  if (batches.empty() || batches.back().Draws != kind || batches.back().Clip != clip)
    batches.push_back({.Draws = kind, .First = _list.Quads.size(), .Clip = clip});
  ++batches.back().Count;
  _list.Quads.push_back(quad);
}

void Painter::FinishPass(const Layer& layer) {
  // Without cubes, the depth buffer holds those of some earlier layer.
  const bool hasCubes = _cubes.size() > layer.FirstCube;
  // Cubes go first: the depth-tested quads are compared with the depth that they leave.
  if (hasCubes) AppendCubes(layer);
  for (const LateQuad& quad : std::span(_lateQuads).subspan(layer.FirstLateQuad))
    Append(quad.Vertices, hasCubes ? quad.Kind : DrawBatch::Kind::Quads, quad.Clip);
  _cubes.resize(layer.FirstCube);
  _lateQuads.resize(layer.FirstLateQuad);
}

// Farthest first, since a cube's smooth outline is blended over what lies behind it.
void Painter::AppendCubes(const Layer& layer) {
  _sortKeys.clear();
  for (std::size_t i = layer.FirstCube; i < _cubes.size(); ++i) {
    const CubeInstance& cube = _cubes[i].Instance;
    // By the far side, so that a floor comes before what stands on it.
    const float distance =
        glm::distance(cube.Center, layer.View.Eye) + glm::length(cube.AxisX + cube.AxisY + cube.AxisZ) / 2;
    // Floats above 0 sort as their bits do.
    const std::uint64_t nearness = ~std::bit_cast<std::uint32_t>(distance);
    // The inverted distance fills the upper half, so the farthest sorts first. The index below it
    // settles ties, so an overlay follows the cube that it covers.
    _sortKeys.push_back(nearness << 32 | i);
  }
  std::ranges::sort(_sortKeys);

  bool first = true;
  for (const std::uint64_t key : _sortKeys) {
    // The cast keeps the lower 32 bits, which are the index.
    const WaitingCube& cube = _cubes[static_cast<std::uint32_t>(key)];
    // On the first cube the list may have no batch to look at, so `first` is tested before it. A
    // change of clip starts a new batch, but only the first clears the depth, so cubes under
    // different clips still hide each other.
    if (first || _list.Batches.back().Clip != cube.Clip) {
      _list.Batches.push_back({.Draws = DrawBatch::Kind::Cubes,
                               .First = _list.Cubes.size(),
                               .Clip = cube.Clip,
                               .ClearsDepth = first,
                               .View = layer.View});
    }
    first = false;
    ++_list.Batches.back().Count;
    _list.Cubes.push_back(cube.Instance);
  }
}

}  // namespace pluck
