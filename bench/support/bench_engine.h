// A running engine with the shipped content and no scene.
#pragma once

#include "engine/content/assets.h"
#include "engine/engine.h"
#include "support/test_ports.h"

namespace pluck {

inline constexpr Vec2Int kBenchScreen{540, 960};

// Loaded once for all benchmarks.
inline const Assets& BenchAssets() {
  static const Assets kAssets({PLUCK_CONTENT_FOLDER, PLUCK_BAKED_FOLDER});
  return kAssets;
}

class BenchEngine {
 public:
  void RunFrame() { _engine.RunFrame(1s / 60.0f); }

 private:
  TestPorts _ports;
  Engine _engine{_ports.Bundle(), BenchAssets(), kBenchScreen};
};

}  // namespace pluck
