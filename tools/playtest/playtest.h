// Plays the real game on the headless platform, doing only what a player and a device can.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/input/input.h"
#include "platform/gles/screenshot.h"
#include "platform/headless/headless_platform.h"
#include "platform/storage/temporary_folder.h"

namespace pluck {

class Application;
class Assets;
class Engine;

// What was asked can't be done as things stand. The driver can go on.
class PlaytestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
  // A new temporary folder when empty.
  std::filesystem::path DataFolder;
  std::uint64_t Seed = 1;
  Vec2Int Size{540, 960};
  // Fewer make a long run cheaper, and its motions coarser.
  int FramesPerSecond = 60;
};

// Positions are pixels from the top left. Operations throw PlaytestError.
class Playtest {
 public:
  explicit Playtest(const Assets& assets, const PlaytestOptions& options = {});
  // Kills the game if it still runs.
  ~Playtest();

  // The clock, the stand-ins and the recorded events.
  HeadlessPlatform& Platform() { return _platform; }
  std::uint64_t Seed() const { return _options.Seed; }

  // Before a launch.
  void Set(std::string_view key, SettingsStore::Value value);
  void SetRemoteConfig(std::string json);

  // Starts the game and runs its first frame. Also throws ContentError and StorageError.
  void Boot();
  // Starts the game and runs until the start scene is gone.
  void Launch();
  void Quit();
  void Kill();
  // The game may also quit by itself, which cuts short whatever was running frames.
  bool IsRunning() const { return _engine != nullptr; }
  void RequireRunning() const;

  int FramesIn(Seconds time) const;
  void RunFrames(int frames);
  void Wait(Seconds time);
  // Runs frames until `condition` holds. False when `patience` ran out first.
  bool WaitUntil(const std::function<bool()>& condition, Seconds patience);

  // These run frames until the game has had the whole gesture.
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to, Seconds time);
  void Press(std::string_view buttonPath);
  void Back();
  void Type(std::string text);
  void PressKey(Key key);
  void Message(std::string name, std::string text);

  const SettingsStore& Saved() { return _platform.Data().Settings; }

  // Renders this frame to the finish and returns the number of draw calls.
  int Draw();
  // Renders this frame and reads it back.
  Screenshot Picture();
  void Shot(const std::filesystem::path& png);

  Signal<> BeforeFrame;
  // Unless the game quit in it. What a handler throws comes out of the operation that ran the frame.
  Signal<> AfterFrame;

 private:
  struct Graphics;

  void RequireStopped() const;
  void Step();
  void Touch(TouchEvent::Kind kind, Vec2 position);

  const Assets& _assets;
  PlaytestOptions _options;
  TemporaryFolder _scratch;
  HeadlessPlatform _platform;
  // Made at first use, as it needs a graphics driver.
  std::unique_ptr<Graphics> _graphics;
  std::unique_ptr<Application> _application;
  Engine* _engine = nullptr;
};

// From the engine's screen positions to the driver's, and back.
Vec2 FlipY(Vec2 position);

}  // namespace pluck
