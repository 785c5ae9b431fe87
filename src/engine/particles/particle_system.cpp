/*
 * Each emitter becomes a Source that owns its settings, clock and live particles. Play resets the
 * clocks, OnUpdate moves and then emits, and OnDraw works out each particle's size and opacity
 * from its age. Stop only ends the emitting, while Move removes particles as they expire, so
 * IsPlaying turns false once both have run out.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace pluck {
namespace {

float Roll(Spread spread) {
  return Lerp(spread.Min, spread.Max, CosmeticRandom().Value());
}

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

ParticleSystem::ParticleSystem(std::vector<Emitter> emitters, Start start) : _start(start) {
  for (Emitter& emitter : emitters) {
    if (emitter.Sprites.empty() || emitter.Colors.empty())
      throw std::invalid_argument("An emitter needs a sprite and a colour");
    Source& source = _sources.emplace_back(Source{.Settings = std::move(emitter)});
    const Emitter& settings = source.Settings;
    for (const std::string& name : settings.Sprites) source.Pictures.push_back(&GetSprite(name));
    // All that can be out at once, so that a stream never allocates while it runs.
    source.Particles.reserve(static_cast<std::size_t>(settings.Burst + 2) +
                             static_cast<std::size_t>(settings.Rate * settings.Life.Max));
  }
}

void ParticleSystem::Play() {
  for (Source& source : _sources) {
    source.Emitting = true;
    source.HasBurst = false;
    source.Clock = source.Owed = 0;
    // With no delay this lets the burst out at once instead of on the next update. No time has
    // passed, so the rate earns nothing yet.
    source.Emit(0);
  }
}

void ParticleSystem::Stop() {
  for (Source& source : _sources) source.Emitting = false;
}

void ParticleSystem::Clear() {
  Stop();
  for (Source& source : _sources) source.Particles.clear();
}

bool ParticleSystem::IsPlaying() const {
  return ParticleCount() > 0 || std::ranges::any_of(_sources, &Source::Emitting);
}

std::size_t ParticleSystem::ParticleCount() const {
  std::size_t count = 0;
  for (const Source& source : _sources) count += source.Particles.size();
  return count;
}

void ParticleSystem::OnEnable() {
  if (_start == Start::OnEnable) Play();
}

void ParticleSystem::OnUpdate() {
  const float delta = Time::Delta().count();
  for (Source& source : _sources) {
    // Moving comes first, so that particles emitted in this frame are first drawn at age 0.
    if (!source.Particles.empty()) source.Move(delta);
    if (source.Emitting) source.Emit(delta);
  }
}

void ParticleSystem::OnDraw(Painter& painter) const {
  if (ParticleCount() == 0) return;
  const Plane plane = painter.PlaneFacingCamera(GetNode());
  for (const Source& source : _sources) {
    const Emitter& settings = source.Settings;
    for (const Particle& particle : source.Particles) {
      const Sprite& picture = *particle.Picture;
      const float progress = particle.Age / particle.Life;
      const float longerSide = particle.Size * settings.SizeOverLife.Evaluate(progress);
      // The longer side gets the wanted length and the proportions are kept: a 200 by 100 picture
      // with longerSide 40 is scaled by 0.1 to a half size of 20 by 10.
      const Vec2 half = picture.Size * (longerSide / 2 / std::max(picture.Size.x, picture.Size.y));
      const Color tint = particle.Tint.WithAlpha(particle.Tint.A * settings.AlphaOverLife.Evaluate(progress));
      painter.DrawSprite(plane.MovedTo(particle.Position).TurnedTo(Heading(particle.Angle)), {-half, half},
                         picture, tint, settings.Additive);
    }
  }
}

void ParticleSystem::Source::Move(float delta) {
  // Exponential, so that the share lost to drag doesn't depend on the frame rate: a Drag of 2
  // leaves about 37% after half a second, in one step or in many.
  const float kept = std::exp(-Settings.Drag * delta);
  for (Particle& particle : Particles) {
    particle.Age += delta;
    particle.Velocity = (particle.Velocity + Settings.Gravity * delta) * kept;
    particle.Position += particle.Velocity * delta;
    particle.Angle += particle.Spin * delta;
  }
  // Keeps progress below 1 in OnDraw.
  std::erase_if(Particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleSystem::Source::Emit(float delta) {
  Clock += delta;
  const float running = Clock - Settings.Delay;
  if (running < 0) return;
  if (!std::exchange(HasBurst, true)) Spawn(Settings.Burst);

  const float overrun = Settings.Loop ? 0 : std::max(running - Settings.Duration, 0.0f);
  // Pays only for the part of the frame between the delay and the end. With a Duration of 1, a
  // delta of 0.1 and running at 1.05, overrun is 0.05, and 0.05 seconds count.
  Owed += Settings.Rate * std::max(std::min(delta, running) - overrun, 0.0f);
  // The fraction is carried over: at a Rate of 30 and 60 frames a second, one particle leaves
  // every second frame.
  const float due = std::floor(Owed);
  Owed -= due;
  Spawn(static_cast<int>(due));
  Emitting = Settings.Loop || running < Settings.Duration;
}

void ParticleSystem::Source::Spawn(int count) {
  for (int i = 0; i < count; ++i) {
    // One heading serves both the offset and the velocity, so a particle with positive speed flies
    // on outward along its offset.
    const Vec2 heading = Heading(Roll(Settings.Direction));
    const Vec2 place{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    Particles.push_back({.Picture = CosmeticRandom().Pick(Pictures),
                         .Tint = CosmeticRandom().Pick(Settings.Colors),
                         .Position = place * Settings.Area + heading * Roll(Settings.Radius),
                         .Velocity = heading * Roll(Settings.Speed),
                         .Size = Roll(Settings.Size),
                         .Angle = Roll(Settings.Angle),
                         .Spin = Roll(Settings.Spin),
                         .Life = std::max(Roll(Settings.Life), kTimeTolerance.count())});
  }
}

}  // namespace pluck
