/*
 * Runs an engine over test ports in fixed steps, so that game time passes only when a test asks
 * for it. The ports outlive each engine, so what they hold carries over a Restart.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace pluck {

const Assets& ShippedAssets() {
  // Loaded at the first call and then shared.
  static const Assets kAssets({PLUCK_CONTENT_FOLDER, PLUCK_BAKED_FOLDER});
  return kAssets;
}

std::filesystem::path ShippedContentFolder() {
  return PLUCK_CONTENT_FOLDER;
}

EngineTest::EngineTest() {
  Restart();
}

EngineTest::~EngineTest() {
  // Goes first, so that faults logged during its shutdown are reported too.
  _engine.reset();
  for (const std::string& fault : TakeFaults()) ADD_FAILURE() << fault;
}

Node& EngineTest::Root() {
  return World::Current().Root();
}

void EngineTest::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock and the frame must advance by the same step.
    _ports.Clock.Advance(kFrame);
    _engine->RunFrame(kFrame);
  }
}

void EngineTest::RunFor(Seconds time) {
  // Rounds to whole frames: 1.6 seconds are 96. Cutting off instead could lose a frame to float
  // error.
  RunFrames(static_cast<int>(std::lround(time / kFrame)));
}

void EngineTest::Restart() {
  // emplace destroys the old engine before it constructs the new one.
  _engine.emplace(_ports.Bundle(), ShippedAssets(), Vec2Int(540, 960));
}

bool EngineTest::Logged(std::string_view text) const {
  return std::ranges::any_of(_ports.Log.Lines,
                             [&](const auto& line) { return line.Text.find(text) != std::string::npos; });
}

std::vector<std::string> EngineTest::TakeFaults() {
  std::vector<std::string> faults;
  // Removes the faults it returns, so the destructor doesn't report them again; other lines stay
  // for Logged.
  std::erase_if(_ports.Log.Lines, [&](const MemoryLog::Line& line) {
    if (line.Level == LogLevel::Fault) faults.push_back(line.Text);
    return line.Level == LogLevel::Fault;
  });
  return faults;
}

}  // namespace pluck
