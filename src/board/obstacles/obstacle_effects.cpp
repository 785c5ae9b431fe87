/*
 * Builds the particle prefabs for cracking, breaking and refused taps out of three shared
 * emitters: falling debris, drifting lights and a growing ring. In the two chain and ice pairs,
 * the effect that frees the cube adds a ring and throws more debris than the one that leaves a
 * tier. Show then plays a finished prefab at a node's place.
 */
#include "board/obstacles/obstacle_effects.h"

#include "core/services/game_service_locator.h"
#include "engine/particles/particle_prefab.h"
#include "ui/game/fixed_effects_holder.h"

namespace Vaskel::ObstacleEffects {
namespace {

// Longer than the longest particle life set below, which is 0.8 s.
constexpr Seconds kEffectTime = 2s;

const std::vector kSteel{Color::Hex(0xC9D3E6), Color::Hex(0x8994B0), Color::Hex(0x5D6785)};
const std::vector kHotSparks{Color::Hex(0xFFE27A), kWhite};
const std::vector kIce{Color::Hex(0xE6F9FF), Color::Hex(0xA6E4FF), kWhite};
const std::vector kGlue{Color::Hex(0xFF8FD8), Color::Hex(0xEE3AA6)};

// Pieces that are thrown up and fall.
Emitter Debris(std::string sprite, std::vector<Color> colors, int count, float size) {
  // At the top speed of 750 straight up, a gravity of 2800 stops a piece after about 0.27 s, so
  // even the shortest life of 0.5 s leaves time to fall.
  return {.Sprites = {std::move(sprite)},
          .Colors = std::move(colors),
          .Burst = count,
          .Area = {70, 70},
          .Direction = {10, 170},
          .Speed = {250, 750},
          .Gravity = {0, -2800},
          .Life = {0.5f, 0.8f},
          .Size = {0.65f * size, size},
          .Spin = {-500, 500}};
}

// Lights that drift outwards and die.
Emitter Twinkles(std::string sprite, std::vector<Color> colors, int count) {
  // With no gravity, drag alone slows them. They swell to full size in the first fifth of their
  // life, then shrink.
  return {.Sprites = {std::move(sprite)},
          .Colors = std::move(colors),
          .Burst = count,
          .Radius = {25, 65},
          .Speed = {150, 450},
          .Drag = 4,
          .Life = {0.3f, 0.55f},
          .Size = {40, 72},
          .Spin = {-180, 180},
          .SizeOverLife = {{0, 0.3f}, {0.2f, 1}, {1, 0.2f}}};
}

Emitter Ring(Color color) {
  // The size factors make it grow from 105 to 300 while it fades out.
  return {.Sprites = {"fx/ring"},
          .Colors = {color},
          .Burst = 1,
          .Life = {0.3f},
          .Size = {300},
          .SizeOverLife = {{0, 0.35f}, {0.4f, 0.82f}, {1, 1}},
          .AlphaOverLife = {{0, 1}, {1, 0}}};
}

}  // namespace

Prefab ChainCracks() {
  return ParticlePrefab("ChainCracks",
                        {Debris("fx/link", kSteel, 5, 60), Twinkles("fx/spark", kHotSparks, 4)});
}

Prefab ChainBreaks() {
  return ParticlePrefab("ChainBreaks", {Ring(kHotSparks.front()), Debris("fx/link", kSteel, 9, 66),
                                        Twinkles("fx/spark", kHotSparks, 7)});
}

Prefab ChainRattles() {
  return ParticlePrefab("ChainRattles", {Twinkles("fx/spark", kHotSparks, 3)});
}

Prefab IceCracks() {
  return ParticlePrefab("IceCracks", {Debris("fx/shard", kIce, 4, 50)});
}

Prefab IceShatters() {
  return ParticlePrefab("IceShatters", {Ring(kIce.front()), Debris("fx/shard", kIce, 12, 84),
                                        Twinkles("fx/snowflake", kIce, 5)});
}

Prefab IceGlints() {
  return ParticlePrefab("IceGlints", {Twinkles("fx/snowflake", kIce, 4)});
}

Prefab GlueSnaps() {
  return ParticlePrefab("GlueSnaps", {Ring(kGlue.front()), Debris("shapes/circle", kGlue, 14, 38)});
}

// Only the position is passed on, so the effect doesn't follow a source that moves afterwards.
void Show(const Prefab& effect, const Node& source) {
  Get<FixedEffectsHolder>().SpawnEffect(effect, source.Position(), kEffectTime);
}

}  // namespace Vaskel::ObstacleEffects
