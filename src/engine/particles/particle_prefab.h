// A burst of particles for the object pool.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/object_pool.h"

namespace pluck {

// It plays whenever it is spawned.
inline Prefab ParticlePrefab(std::string name, std::vector<Emitter> emitters) {
  return {std::move(name), [all = std::move(emitters)](Node& node) {
            node.Add<ParticleSystem>(all, ParticleSystem::Start::OnEnable);
          }};
}

}  // namespace pluck
