// Stock light and particles, for rewards and celebrations.
#pragma once

#include "engine/particles/particle_system.h"
#include "ui/kit/basics.h"

namespace Vaskel::kit {

// A soft light to put behind a picture, about twice its size.
Image& Glow(Host parent, const Placement& placement, Color color = Colors::Sunshine);
// The same with a turning sunburst.
Node& Rays(Host parent, const Placement& placement, Color color = Colors::Sunshine);

// Twinkles over the placement's rectangle while it is active.
ParticleSystem& Sparkles(Host parent, const Placement& placement, Color color = kWhite);
// At each Play, stars fly out to about the placement's edge.
ParticleSystem& StarBurst(Host parent, const Placement& placement, Color color = Colors::Sunshine,
                          ParticleSystem::Start start = ParticleSystem::Start::OnPlay);
// At each Play, paper is thrown up from the placement's middle and flutters down over the screen.
ParticleSystem& Confetti(Host parent, const Placement& placement = {},
                         ParticleSystem::Start start = ParticleSystem::Start::OnPlay);

}  // namespace Vaskel::kit
