// What components draw with. It culls, puts quads and cubes in their layer's order, and batches them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture_pages.h"

namespace pluck {

class Camera;
class Node;
struct Sprite;

// A flat space as the camera sees it: its origin and axes in clip space.
struct Plane {
  Vec4 Origin, AxisX, AxisY;
  bool DepthTested = false;

  Vec4 At(Vec2 point) const { return Origin + AxisX * point.x + AxisY * point.y; }
  Plane MovedTo(Vec2 point) const { return {At(point), AxisX, AxisY, DepthTested}; }
  // `heading`, of unit length, becomes the x axis.
  Plane TurnedTo(Vec2 heading) const {
    return {Origin, AxisX * heading.x + AxisY * heading.y, AxisY * heading.x - AxisX * heading.y,
            DepthTested};
  }
};

// What a quad is painted with.
struct Ink {
  int Page = 0;
  Color Tint = kWhite;
  bool Additive = false;
  // Every texel that it reads is.
  bool Opaque = false;
  TexelFilter Filter;
};

// In order round the quad.
using Corners = std::array<Vec2, 4>;

PackedColor Pack(Color color);

class Painter {
 public:
  struct LayerSettings {
    // Null goes on with the camera and the order of the layer round it.
    const pluck::Camera* Camera = nullptr;
    bool CubesFirst = false;
    bool SharesCubePass = false;
  };

  // What a node passes on to those below it.
  struct Scope {
    float Alpha = 1;
    PixelRect Clip;
    std::size_t OpenLayers = 0;
  };

  // For the builder.

  void BeginFrame(TexturePages& pages);
  const DrawList& EndFrame();
  const Scope& CurrentScope() const { return _scope; }
  // Closes the layers that were opened since.
  void Restore(const Scope& scope);
  // False when nothing that is drawn in this scope could be seen.
  bool IsVisible() const;

  // For OnPrepareDraw.

  void OpenLayer(const LayerSettings& settings);
  void Fade(float alpha) { _scope.Alpha *= Clamp01(alpha); }
  // To the upright box round the node's rectangle.
  void ClipTo(const Node& node);

  // For OnDraw.

  TexturePages& Pages() const { return *_pages; }
  float Alpha() const { return _scope.Alpha; }
  Plane PlaneOf(const Node& node, bool depthTested = false) const;
  // At the node and in its units, but upright and flat on the screen.
  Plane PlaneFacingCamera(const Node& node) const;
  float PixelsPerUnit(const Plane& plane) const;
  bool MayShow(const Plane& plane, const Rect& rect) const;

  void DrawQuad(const Plane& plane, const Corners& corners, const Corners& uvs, const Ink& ink);
  // `uv` runs from the top left, as a region's does.
  void DrawRect(const Plane& plane, const Rect& rect, const Rect& uv, const Ink& ink);
  void DrawSprite(const Plane& plane, const Rect& rect, const Sprite& sprite, Color tint,
                  bool additive = false);
  // Of cubes at one place, the later is drawn over the earlier.
  void DrawCube(const CubeInstance& cube);

 private:
  using ClipCorners = std::array<Vec4, 4>;

  struct Layer {
    bool HasCamera = false;
    CubeView View;
    bool CubesFirst = false;
    bool SharesCubePass = false;
    // Where its part of each waiting list begins.
    std::size_t FirstCube = 0, FirstLateQuad = 0;
  };
  struct WaitingCube {
    CubeInstance Instance;
    PixelRect Clip;
  };
  struct LateQuad {
    Quad Vertices;
    DrawBatch::Kind Kind;
    PixelRect Clip;
  };

  Rect PixelBounds(const ClipCorners& corners) const;
  bool CoversScreen(const ClipCorners& corners) const;
  void Append(const Quad& quad, DrawBatch::Kind kind, const PixelRect& clip);
  void FinishPass(const Layer& layer);
  void AppendCubes(const Layer& layer);

  TexturePages* _pages = nullptr;
  DrawList _list;
  Scope _scope;
  std::vector<Layer> _layers;
  // An outermost layer that has left its cubes to the next.
  std::optional<Layer> _sharing;
  std::vector<WaitingCube> _cubes;
  std::vector<LateQuad> _lateQuads;
  std::vector<std::uint64_t> _sortKeys;
};

}  // namespace pluck
