#include "support/engine_test.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A platform's answer that arrives during a frame, such as an ad's end, is saved with that frame.
class EngineMessages : public EngineTest {
 protected:
  struct Receiver : Component {
    void OnMessage(std::string_view method, std::string_view /*argument*/) override {
      Received.emplace_back(method);
      if (method == "Echo") Engine::Current().SendMessage("Receiver", "Echoed", "");
    }
    std::vector<std::string> Received;
  };
  struct Sender : Component {
    void OnUpdate() override {
      if (std::exchange(Send, false)) Engine::Current().SendMessage("Receiver", "Echo", "");
    }
    bool Send = true;
  };
};

TEST_F(EngineMessages, OneSentDuringAFrameArrivesBeforeThatFrameIsSaved) {
  auto& receiver = Root().AddChild("Receiver").Add<Receiver>();
  std::vector<std::vector<std::string>> atCommits;
  const Object listener;
  _engine->OnBeforeCommit.Subscribe(&listener, [&] { atCommits.push_back(receiver.Received); });
  Root().AddChild("Sender").Add<Sender>();
  RunFrames(2);
  // One that the handler itself sends waits for the next frame.
  EXPECT_EQ(atCommits, (std::vector<std::vector<std::string>>{{"Echo"}, {"Echo", "Echoed"}}));
}

}  // namespace
}  // namespace pluck
