/*
 * Two particle prefabs are put together here from constant emitter settings, with nothing kept
 * between calls. The entry effect gives its sparks negative speeds, so they run inwards from their
 * spawn ring, while the end effect throws its stars outwards.
 */
#include "board/shape/regroup_effects.h"

#include "engine/particles/particle_prefab.h"

namespace Vaskel {
namespace {

constexpr Color kGold = Color::Hex(0xFFD84A);
constexpr Color kSky = Color::Hex(0x9FE4FF);

}  // namespace

Prefab RegroupEntryEffect() {
  const Curve fadeInAndOut{{0, 0}, {0.3f, 1}, {0.75f, 1}, {1, 0}};
  // Each ring shrinks over its life from 1500 units to 0.3 of that, 450, which reads as closing
  // in. After the first burst, 2.5 a second keep coming for one second.
  const Emitter rings{.Sprites = {"fx/ring"},
                      .Colors = {kSky.WithAlpha(0.4f)},
                      .Additive = true,
                      .Burst = 1,
                      .Rate = 2.5f,
                      .Duration = 1,
                      .Life = {0.8f},
                      .Size = {1500},
                      .SizeOverLife = {{0, 1}, {1, 0.3f}},
                      .AlphaOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
  // The fastest, longest-lived spark covers 720 * 0.7 = 504 units, less than the smallest start
  // radius of 520, so none crosses the centre. The last one is gone by 1.2 + 0.7 = 1.9 s, within
  // kRegroupEffectTime; raise that constant if these times grow past it.
  const Emitter sparks{.Sprites = {"fx/spark", "fx/star", "fx/dot"},
                       .Colors = {kWhite, kGold, kSky},
                       .Rate = 70,
                       .Duration = 1.2f,
                       .Radius = {520, 680},
                       .Speed = {-720, -560},
                       .Life = {0.55f, 0.7f},
                       .Size = {28, 64},
                       .Spin = {-200, 200},
                       .SizeOverLife = {{0, 1}, {1, 0.5f}},
                       .AlphaOverLife = fadeInAndOut};
  return ParticlePrefab("RegroupEntry", {rings, sparks});
}

Prefab RegroupEndEffect() {
  const Emitter flash{.Sprites = {"shapes/glow"},
                      .Colors = {kWhite.WithAlpha(0.55f)},
                      .Additive = true,
                      .Burst = 1,
                      .Life = {0.35f},
                      .Size = {1300},
                      .AlphaOverLife = {{0, 1}, {1, 0}}};
  // Opens from 0.45 * 1500 = 675 units to the full 1500, most of it early in its life.
  const Emitter ring{.Sprites = {"fx/ring"},
                     .Colors = {kGold},
                     .Burst = 1,
                     .Life = {0.45f},
                     .Size = {1500},
                     .SizeOverLife = {{0, 0.45f}, {0.4f, 0.82f}, {1, 1}},
                     .AlphaOverLife = {{0, 0.9f}, {1, 0}}};
  const Emitter stars{.Sprites = {"fx/star", "fx/spark"},
                      .Colors = {kGold, kGold, kWhite},
                      .Burst = 36,
                      .Radius = {260, 380},
                      .Speed = {500, 1100},
                      .Gravity = {0, -500},
                      .Drag = 3.5f,
                      .Life = {0.6f, 0.95f},
                      .Size = {44, 92},
                      .Spin = {-240, 240},
                      .SizeOverLife = {{0, 0.4f}, {0.15f, 1}, {1, 0.4f}}};
  return ParticlePrefab("RegroupEnd", {flash, ring, stars});
}

}  // namespace Vaskel
