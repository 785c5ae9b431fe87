/*
 * Builds the prefabs of the effects from a few shared emitters. Flash, Shockwave and Sparks return
 * settings, which the prefabs combine with their own sizes, colours and delays; the magnet adds
 * animated nodes, and the lightning a LightningBolt. Show spawns a prefab through
 * FixedEffectsHolder with one lifetime for all, while the lightning booster hands its prefab to
 * the board as the effect of a destroyed cube.
 */
#include "economy/effects/effect_visuals.h"

#include "core/services/game_service_locator.h"
#include "economy/effects/boosters/lightning_bolt.h"
#include "engine/particles/particle_prefab.h"
#include "ui/game/fixed_effects_holder.h"
#include "ui/kit/kit.h"

namespace Vaskel::EffectVisuals {
namespace {

// Has to outlast the longest effect given to Show: the magnet's animation ends at 1.02 s, and the
// last sparks of CubeReturns at 0.22 + 0.8 = 1.02 s.
constexpr Seconds kLifetime = 1.4s;
constexpr Color kGold = kit::Colors::Sunshine;
constexpr Color kSky = Color::Hex(0x9FE4FF);
// The icon's poles point up and to the left.
constexpr float kPolesDown = 145;

Emitter Flash(Color color, float size) {
  return {.Sprites = {"shapes/glow"},
          .Colors = {color},
          .Additive = true,
          .Burst = 1,
          .Life = {0.3f},
          .Size = {size},
          .AlphaOverLife = {{0, 1}, {1, 0}}};
}

// The ring opens fast and then slows: with a size of 320 it starts at 80, is about 250 at 40% of
// its life and ends at 320.
Emitter Shockwave(Color color, float size, float delay = 0) {
  return {.Sprites = {"fx/ring"},
          .Colors = {color},
          .Delay = delay,
          .Burst = 1,
          .Life = {0.45f},
          .Size = {size},
          .SizeOverLife = {{0, 0.25f}, {0.4f, 0.78f}, {1, 1}},
          .AlphaOverLife = {{0, 0.9f}, {1, 0}}};
}

// `reach` is about how far they fly.
Emitter Sparks(std::vector<Color> colors, int count, float reach, float delay = 0) {
  // Under a drag proportional to speed, a particle flies about speed / drag, so the factor in
  // Speed cancels the drag: a reach of 150 gives speeds of 240 to 600, and so flights of 60 to
  // 150.
  constexpr float kDrag = 4;
  return {.Sprites = {"fx/spark", "fx/star"},
          .Colors = std::move(colors),
          .Delay = delay,
          .Burst = count,
          .Radius = {0.1f * reach, 0.3f * reach},
          .Speed = {0.4f * kDrag * reach, kDrag * reach},
          .Drag = kDrag,
          .Life = {0.45f, 0.8f},
          .Size = {36, 76},
          .Spin = {-260, 260},
          .SizeOverLife = {{0, 0.5f}, {0.15f, 1}, {1, 0.3f}}};
}

void BuildMagnet(Node& root) {
  // Each ring shrinks from 1000 to 200 during its life, so the field closes in on the magnet.
  const Emitter field{.Sprites = {"fx/ring"},
                      .Colors = {kit::Blue.Bright.WithAlpha(0.5f)},
                      .Burst = 1,
                      .Rate = 5,
                      .Duration = 0.6f,
                      .Life = {0.4f},
                      .Size = {1000},
                      .SizeOverLife = {{0, 1}, {1, 0.2f}},
                      .AlphaOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
  // The negative speed draws them inwards from where they start. At 900 for 0.36 s they cover 324,
  // less than the inner radius of 340, so they fade before the centre.
  const Emitter filings{.Sprites = {"fx/bolt", "fx/spark"},
                        .Colors = {kGold, kWhite},
                        .Rate = 45,
                        .Duration = 0.65f,
                        .Radius = {340, 460},
                        .Direction = {200, 340},
                        .Speed = {-900, -700},
                        .Life = {0.3f, 0.36f},
                        .Size = {44, 80},
                        .AlphaOverLife = {{0, 0}, {0.25f, 1}, {0.8f, 1}, {1, 0}}};
  Node& place = root.AddChild("Place", Centered({0, 360}));
  place.Add<ParticleSystem>(std::vector{field, filings}, ParticleSystem::Start::OnEnable);

  Node& magnet = place.AddChild("Magnet");
  kit::Glow(magnet, kit::Sized(640, 640), kit::Blue.Line);
  kit::Picture(magnet, kit::Sized(330, 330), "icons/magnet")
      .GetNode()
      .SetLocalRotation(AngleAxis(kPolesDown, kForward));
  // The magnet is gone at 1.02 s, just after the last filings, which appear by 0.65 s and live
  // 0.36 s at most.
  magnet.Add<Animation>(
      AnimationClip()
          .Animate(Channel::Scale,
                   {{0, 0}, {0.14f, 1.15f}, {0.24f, 1}, {0.8f, 1}, {0.88f, 1.12f}, {1.02f, 0}})
          .Animate(Channel::Turn,
                   {{0, -40}, {0.2f, 8}, {0.3f, -6}, {0.4f, 6}, {0.5f, -5}, {0.6f, 4}, {0.7f, 0}}),
      Animation::Start::OnEnable);
}

}  // namespace

void Show(const Prefab& effect, Vec3 worldPosition) {
  Get<FixedEffectsHolder>().SpawnEffect(effect, worldPosition, kLifetime);
}

Prefab MagnetPulls() {
  return {"MagnetPulls", BuildMagnet};
}

Prefab CubeLifted() {
  return ParticlePrefab("CubeLifted", {Shockwave(kGold, 320), Sparks({kGold, kWhite}, 7, 150)});
}

Prefab CubeReturns() {
  // One delay for both emitters keeps the ring and the sparks together.
  constexpr float kLandsAt = 0.22f;
  return ParticlePrefab("CubeReturns",
                        {Shockwave(kGold, 420, kLandsAt), Sparks({kGold, kWhite}, 12, 190, kLandsAt)});
}

Prefab ShuffleBurst() {
  // The starts are staggered: the flash and the first ring at once, the sparks at 0.05 s, the
  // second ring at 0.12 s.
  return ParticlePrefab("ShuffleBurst",
                        {Flash(kWhite.WithAlpha(0.6f), 1300), Shockwave(kWhite.WithAlpha(0.7f), 1400),
                         Shockwave(kit::Pink.Bright.WithAlpha(0.7f), 1700, 0.12f),
                         Sparks({kGold, kit::Pink.Bright, kit::Green.Bright, kSky}, 48, 700, 0.05f)});
}

Prefab LightningStrike() {
  return {"LightningStrike", [](Node& root) {
            const Emitter rubble{.Sprites = {"fx/shard"},
                                 .Colors = {kit::Colors::Ivory, Color::Hex(0xE6CFA4)},
                                 .Burst = 14,
                                 .Speed = {300, 850},
                                 .Gravity = {0, -2400},
                                 .Life = {0.5f, 0.8f},
                                 .Size = {36, 78},
                                 .Spin = {-500, 500}};
            // The bolt restarts in its OnEnable and the particles use Start::OnEnable, so both
            // begin together whenever the node is enabled.
            root.Add<LightningBolt>();
            root.Add<ParticleSystem>(
                std::vector{Flash(kSky.WithAlpha(0.18f), 2600), rubble, Flash(kWhite, 380),
                            Shockwave(kSky, 520), Sparks({kGold, kSky}, 12, 260)},
                ParticleSystem::Start::OnEnable);
          }};
}

}  // namespace Vaskel::EffectVisuals
