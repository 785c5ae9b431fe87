#include "support/engine_test.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pluck {
namespace {

// An engine over settings whose commits fail while the disk has no room.
class EngineCommit : public testing::Test {
 protected:
  struct FullDisk : MemorySettings {
    bool Commit() override { return HasRoom; }
    bool HasRoom = false;
  };

  FullDisk _settings;
  TestPorts _ports;
  Engine _engine{{_ports.Clock, _ports.Log, _settings, _ports.Files, _ports.Http, _ports.Audio, _ports.Device,
                  _ports.Native, _ports.Analytics, _ports.Purchases, _ports.Seed},
                 ShippedAssets(),
                 {540, 960}};
  const Object _listener;
};

TEST_F(EngineCommit, IsNotAnnouncedWhileTheSettingsCannotBeSaved) {
  int commits = 0;
  _engine.OnCommitted.Subscribe(&_listener, [&] { ++commits; });
  _engine.RunFrame(0.1s);
  EXPECT_EQ(commits, 0);
  _settings.HasRoom = true;
  _engine.RunFrame(0.1s);
  EXPECT_EQ(commits, 1);
}

// The store and a file saved beside it fail and recover apart: saving fails from the first failure to the
// last recovery, and says so once at each end.
TEST_F(EngineCommit, SavingFailsWhileTheStoreOrAFileBesideItCannotBeSaved) {
  bool fileSaved = true;
  _engine.OnBeforeCommit.Subscribe(&_listener, [&] { _engine.FollowFileSave("record.json", fileSaved); });
  std::vector<bool> announced;
  _engine.OnSaveFailingChanged.Subscribe(&_listener, [&] { announced.push_back(_engine.IsSaveFailing()); });

  const auto frame = [&](bool storeHasRoom, bool fileIsSaved) {
    _settings.HasRoom = storeHasRoom;
    fileSaved = fileIsSaved;
    _engine.RunFrame(0.1s);
    return _engine.IsSaveFailing();
  };
  EXPECT_FALSE(frame(true, true));
  EXPECT_TRUE(frame(true, false));
  EXPECT_TRUE(frame(false, false));
  EXPECT_TRUE(frame(true, false));
  EXPECT_TRUE(frame(false, true));
  EXPECT_FALSE(frame(true, true));
  EXPECT_EQ(announced, (std::vector<bool>{true, false}));
  EXPECT_FALSE(_engine.HasUnsavedFiles());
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
