// A fixture with a running engine and no scene.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "support/test_ports.h"

namespace pluck {

// The shipped content, loaded once for all tests.
const Assets& ShippedAssets();
// Where it lies, for tests that read a part of it themselves.
std::filesystem::path ShippedContentFolder();

// An error that nobody handled fails the test, unless TakeFaults took it.
class EngineTest : public testing::Test {
 protected:
  static constexpr Seconds kFrame{1.0f / 60};

  EngineTest();
  ~EngineTest() override;

  static Node& Root();
  void RunFrames(int frames);
  void RunFor(Seconds time);
  // Destroys the engine and starts another over the same ports.
  void Restart();

  bool Logged(std::string_view text) const;
  std::vector<std::string> TakeFaults();

  TestPorts _ports;
  std::optional<Engine> _engine;
};

}  // namespace pluck
