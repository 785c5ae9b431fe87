/*
 * Runs effects of one emitter each for set times and checks their particle counts, their endings
 * and the quads they draw. Add gives the emitter its sprite and, unless told otherwise, leaves the
 * effect waiting for Play.
 */
#include "engine/particles/particle_system.h"

#include "support/drawing_test.h"

namespace pluck {
namespace {

class ParticleSystemTest : public DrawingTest {
 protected:
  ParticleSystem& Add(Emitter emitter, ParticleSystem::Start start = ParticleSystem::Start::OnPlay) {
    emitter.Sprites = {"fx/dot"};
    return _canvas.AddChild<ParticleSystem>("Effect", {}, std::vector{emitter}, start);
  }
};

TEST_F(ParticleSystemTest, BurstsAfterItsDelayStreamsForItsDurationAndDiesOut) {
  ParticleSystem& effect = Add({.Delay = 0.5f, .Burst = 5, .Rate = 10, .Duration = 1.05f, .Life = {2}});
  RunFor(1s);
  EXPECT_FALSE(effect.IsPlaying());
  effect.Play();
  RunFor(0.45s);
  EXPECT_EQ(effect.ParticleCount(), 0);
  EXPECT_TRUE(effect.IsPlaying());
  RunFor(0.1s);
  // At 0.55 s the burst is out, but the stream, at one particle every 0.1 s, has yet to add its
  // first.
  EXPECT_EQ(effect.ParticleCount(), 5);
  RunFor(1.5s);
  // The stream has added 10 in its 1.05 s, and the burst's 5 live until 2.5 s; it is now 2.05 s.
  EXPECT_EQ(effect.ParticleCount(), 15);
  RunFor(1.6s);
  // At 3.65 s the last streamed particle, born by 1.55 s, has passed its 2 s of life.
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopRunsUntilItIsStoppedOrDisabled) {
  ParticleSystem& effect = Add({.Rate = 20, .Loop = true}, ParticleSystem::Start::OnEnable);
  RunFor(5s);
  EXPECT_NEAR(effect.ParticleCount(), 20, 1);
  effect.Stop();
  RunFor(0.5s);
  // Particles live for 1 s, so half a second after the stream stops half of the 20 are left.
  EXPECT_NEAR(effect.ParticleCount(), 10, 1);
  effect.GetNode().SetActive(false);
  EXPECT_FALSE(effect.IsPlaying());
  effect.GetNode().SetActive(true);
  EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, AParticleFliesFallsAndFadesFacingTheCamera) {
  ParticleSystem& effect = Add({.Burst = 1,
                                .Direction = {0},
                                .Speed = {400},
                                .Gravity = {0, -800},
                                .Angle = {0},
                                .AlphaOverLife = {{0, 1}, {1, 0}}});
  effect.GetNode().SetLocalRotation(AngleAxis(90, kUp));
  effect.Play();
  RunFor(0.5s);
  const Quad quad = Build().Quads.at(0);
  const auto inCanvas = [](const QuadVertex& v) { return Vec2(v.Position) / v.Position.w * Vec2(540, 960); };
  // After 0.5 s the particle is at x = 400 * 0.5 = 200 and has fallen 800 * 0.5 * 0.5 / 2 = 100.
  // Its quad reaches 20 to either side, although the node itself is turned edge-on.
  EXPECT_NEAR(inCanvas(quad[0]).x, 180, 1);
  EXPECT_NEAR(inCanvas(quad[2]).x, 220, 1);
  EXPECT_NEAR(inCanvas(quad[0]).y, -120, 5);
  EXPECT_NEAR(quad[0].Tint[3], 128, 2);
}

}  // namespace
}  // namespace pluck
