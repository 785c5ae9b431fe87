/*
 * Builds lights from tinted pictures and particle effects from Emitter descriptions. Sparkles and
 * StarBurst derive their figures from the node's size when they are made, so the placement needs
 * its final size by then; Confetti uses fixed figures instead. Lights and twinkles start on their
 * own when enabled, whereas the two bursts take their start mode from the caller.
 */
#include "ui/kit/effects.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/motions.h"

namespace Vaskel::kit {
namespace {

constexpr Seconds kRaysPeriod = 24s;
constexpr float kRaysAlpha = 0.6f;

}  // namespace

Image& Glow(Host parent, const Placement& placement, Color color) {
  Image& glow = Picture(parent, placement, "shapes/glow", color);
  // The light takes the placement's proportions, so a wide rectangle gives an oval glow.
  glow.Fitting = Image::Fit::Stretch;
  return glow;
}

Node& Rays(Host parent, const Placement& placement, Color color) {
  Node& root = Group(parent, "Rays", placement);
  // The rays sit on their own child so that the turning leaves the root and the glow alone, and
  // callers can move or scale the root freely. An opaque colour gives them an alpha of 0.6, while
  // the glow keeps the full colour.
  Node& rays = Picture(root, Fill(), "shapes/rays", color.WithAlpha(color.A * kRaysAlpha)).GetNode();
  rays.Add<Animation>(Clips::Spin(rays, kRaysPeriod), Animation::Start::OnEnable);
  Glow(root, Fill(), color);
  return root;
}

ParticleSystem& Sparkles(Host parent, const Placement& placement, Color color) {
  Node& node = Group(parent, "Sparkles", placement);
  // This is the side of a square with the same area. The lower bound keeps a negative product away
  // from the square root, which would give NaN.
  const float side = std::sqrt(std::max(node.Size().x * node.Size().y, 0.0f));
  // The rate follows the side and not the area, so large rectangles are not flooded: 400 by 225
  // has a side of 300 and gets 2 + 300 / 60 = 7. An empty rectangle still gets 2.
  const Emitter twinkles{.Sprites = {"fx/spark"},
                         .Colors = {color, Colors::Sunshine},
                         .Rate = 2 + side / 60,
                         .Loop = true,
                         .Area = node.Size(),
                         .Direction = {60, 120},
                         .Speed = {4, 22},
                         .Life = {0.6f, 1.1f},
                         .Size = {30, 68},
                         .Angle = {-12, 12},
                         .Spin = {-40, 40},
                         .SizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
  return node.Add<ParticleSystem>(std::vector{twinkles}, ParticleSystem::Start::OnEnable);
}

ParticleSystem& StarBurst(Host parent, const Placement& placement, Color color, ParticleSystem::Start start) {
  Node& node = Group(parent, "StarBurst", placement);
  // Half the longer side; speeds, sizes and gravity are multiples of it, so the burst keeps its
  // look at different scales. At 300 by 200 it is 150, which gives a ring of 270 and star speeds
  // from 375 to 825.
  const float reach = std::max(node.Size().x, node.Size().y) / 2;
  // The single ring swells from a fifth of its size to the whole while it fades out, all within
  // 0.4 seconds.
  const Emitter ring{.Sprites = {"fx/ring"},
                     .Colors = {color},
                     .Additive = true,
                     .Burst = 1,
                     .Life = {0.4f},
                     .Size = {reach * 1.8f},
                     .SizeOverLife = {{0, 0.2f}, {0.4f, 0.8f}, {1, 1}},
                     .AlphaOverLife = {{0, 1}, {1, 0}}};
  // The stars start within a fifth of the reach, and the strong drag brakes their high speed so
  // that they slow down near the edge.
  const Emitter stars{.Sprites = {"fx/star", "fx/star", "fx/spark"},
                      .Colors = {color, color, kWhite},
                      .Burst = 16,
                      .Radius = {0, reach * 0.2f},
                      .Speed = {reach * 2.5f, reach * 5.5f},
                      .Gravity = {0, -reach},
                      .Drag = 5,
                      .Life = {0.5f, 0.85f},
                      .Size = {reach * 0.16f, reach * 0.34f},
                      .Spin = {-260, 260},
                      .SizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.3f}}};
  return node.Add<ParticleSystem>(std::vector{ring, stars}, start);
}

ParticleSystem& Confetti(Host parent, const Placement& placement, ParticleSystem::Start start) {
  // The directions spread 65 degrees to either side of straight up. Paper stays opaque for the
  // first 80% of its life, so a piece that lives 2 seconds begins to fade after 1.6. The
  // placement's size changes none of these figures.
  const Emitter paper{
      .Sprites = {"fx/confetti", "fx/confetti", "fx/confetti", "fx/star"},
      .Colors = {Green.Bright, Blue.Bright, Gold.Bright, Purple.Bright, Red.Bright, Pink.Bright, kWhite},
      .Burst = 110,
      .Area = {240, 40},
      .Direction = {25, 155},
      .Speed = {500, 2700},
      .Gravity = {0, -1250},
      .Drag = 2.6f,
      .Life = {2, 3.2f},
      .Size = {34, 60},
      .Spin = {-420, 420},
      .AlphaOverLife = {{0, 1}, {0.8f, 1}, {1, 0}}};
  return parent->AddChild<ParticleSystem>("Confetti", placement, std::vector{paper}, start);
}

}  // namespace Vaskel::kit
