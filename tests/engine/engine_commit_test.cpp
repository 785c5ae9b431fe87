#include "support/engine_test.h"

namespace pluck {
namespace {

TEST(EngineCommit, IsNotAnnouncedWhileTheSettingsCannotBeSaved) {
  struct FullDisk : MemorySettings {
    bool Commit() override { return HasRoom; }
    bool HasRoom = false;
  } settings;
  TestPorts ports;
  Engine engine({ports.Clock, ports.Log, settings, ports.Files, ports.Http, ports.Audio, ports.Device,
                 ports.Native, ports.Analytics, ports.Purchases, ports.Seed},
                ShippedAssets(), {540, 960});
  const Object listener;
  int commits = 0;
  engine.OnCommitted.Subscribe(&listener, [&] { ++commits; });
  engine.RunFrame(0.1s);
  EXPECT_EQ(commits, 0);
  settings.HasRoom = true;
  engine.RunFrame(0.1s);
  EXPECT_EQ(commits, 1);
}

}  // namespace
}  // namespace pluck
