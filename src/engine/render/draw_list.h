// One frame's picture as plain data, which a renderer draws without knowing the scene.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace pluck {

using PackedColor = std::array<std::uint8_t, 4>;

// How a texel becomes a colour. One formula serves pictures and letters, so that they share a batch:
// clamp(texel * Gain + Bias) leaves a picture as it is, and cuts an edge out of a distance field.
struct TexelFilter {
  float Gain = 1;
  float Bias = 0;
  float Saturation = 1;
  // Added to the mip level. Pictures lean a little to the sharper one.
  float LevelBias = -0.3f;
};

struct QuadVertex {
  // In clip space, so that a change of camera doesn't end a batch.
  Vec4 Position;
  // z is the page of TexturePages.
  Vec3 Uv;
  // Premultiplied; light that is added has no alpha.
  PackedColor Tint;
  TexelFilter Filter;
};

using Quad = std::array<QuadVertex, 4>;

// A cube with one picture. An overlay is a second instance without a body.
struct CubeInstance {
  // In the world. The axes are as long as the cube's edges.
  Vec3 AxisX, AxisY, AxisZ, Center;
  Rect Uv;
  float Page = 0;
  // The part of a face's width that the picture takes; 0 for none.
  float PictureSize = 0;
  float Alpha = 1;
  // Premultiplied.
  PackedColor Body{};
  PackedColor Glow{};
};

// Pixels from the screen's bottom left.
struct PixelRect {
  Vec2Int Min, Max;

  bool operator==(const PixelRect&) const = default;
};

// The camera of a batch of cubes.
struct CubeView {
  Mat4 ViewProjection{1};
  Vec3 Eye;
  // The lights turn with it.
  Quat Rotation = kNoRotation;
  // The width of a pixel at a depth of 1.
  float PixelSize = 0;
};

struct DrawBatch {
  enum class Kind {
    Quads,
    // They cover the screen and need neither blending nor their filter.
    OpaqueQuads,
    // Hidden where the last pass of cubes is nearer.
    DepthTestedQuads,
    // From the farthest to the nearest.
    Cubes,
  };

  Kind Draws = Kind::Quads;
  // A range of the list's Quads or Cubes.
  std::size_t First = 0, Count = 0;
  PixelRect Clip;
  // Only for cubes.
  bool ClearsDepth = false;
  CubeView View;
};

struct DrawList {
  // In pixels.
  Vec2Int ScreenSize;
  std::vector<DrawBatch> Batches;
  std::vector<Quad> Quads;
  std::vector<CubeInstance> Cubes;
};

}  // namespace pluck
