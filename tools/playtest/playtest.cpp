/*
 * Drives the application frame by frame on a simulated platform. A launch connects the platform
 * and keeps a pointer to the engine, which doubles as the sign that the game runs. Gestures, keys,
 * messages and waits all come down to Step, which moves the clock, runs one frame and tears the
 * game down if it asked to quit, so the game may be gone when such a call returns. Saved values
 * and the remote configuration can be set here only while the game is stopped.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "app/scenes_handler.h"
#include "engine/content/assets.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/screen.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/offscreen_context.h"
#include "platform/standin/damaged_save_sheet.h"
#include "platform/standin/sheet.h"
#include "playtest/buttons.h"

namespace pluck {
namespace {

constexpr Seconds kLongestLaunch = 30s;

}  // namespace

// Members are built in this order and destroyed in reverse, so the context exists before the
// renderer and outlives it.
struct Playtest::Graphics {
  Graphics(const Assets& assets, Vec2Int size) : Context(size), Renderer(assets) {}

  OffscreenContext Context;
  GlesRenderer Renderer;
  DrawListBuilder Builder;
};

// The path of _scratch is read while _platform is being built, so _scratch must stay declared
// before it.
Playtest::Playtest(const Assets& assets, const PlaytestOptions& options)
    : _assets(assets),
      _options(options),
      _platform(assets.Folders.Content, options.DataFolder.empty() ? _scratch.Path() : options.DataFolder) {}

// Defined here because the unique_ptr members need the complete types of Graphics and Application
// to delete them.
Playtest::~Playtest() = default;

void Playtest::Set(std::string_view key, SettingsStore::Value value) {
  RequireStopped();
  SettingsStore& settings = _platform.Data().Settings;
  settings.Set(key, std::move(value));
  if (!settings.Commit()) throw PlaytestError("The value could not be saved");
  // The launch opens the saved data anew, as a player's does, and reads the value as it was found.
  _platform.Disconnect();
}

void Playtest::SetRemoteConfig(std::string json) {
  RequireStopped();
  _platform.Plugin.SetRemoteConfig(std::move(json));
}

void Playtest::Boot() {
  RequireStopped();
  _application = std::make_unique<Application>(_assets);
  _engine = &_application->Launch(_platform.Connect(_options.Seed), _options.Size);
  TellOfSetAsideSaves(_platform.Data().Settings);
  Step();
}

void Playtest::Launch() {
  Boot();
  // The wait also ends with false when the game quits by itself, so that too is reported as a
  // failed launch.
  if (!WaitUntil([] { return !ScenesHandler::IsLoaded(ScenesHandler::Scenes::StartScene); },
                 kLongestLaunch)) {
    throw PlaytestError("The start scene did not go");
  }
}

void Playtest::Quit() {
  RequireRunning();
  _engine->Quit();
  Kill();
}

// The pointer is cleared first, so IsRunning is already false while the application is destroyed.
// The platform is disconnected last, as the application was launched on that connection.
void Playtest::Kill() {
  RequireRunning();
  _engine = nullptr;
  _application.reset();
  _platform.Disconnect();
}

void Playtest::RequireRunning() const {
  if (!IsRunning()) throw PlaytestError("The game is not running");
}

void Playtest::RequireStopped() const {
  if (IsRunning()) throw PlaytestError("The game is already running");
}

// The caller must have made sure that the game runs. The clock moves before the frame, so the game
// sees the new time in it. After a quit the engine is gone, hence the return before AfterFrame.
void Playtest::Step() {
  const std::chrono::duration<double> frame{1.0 / _options.FramesPerSecond};
  _platform.Clock.Advance(frame);
  BeforeFrame.Invoke();
  _engine->RunFrame(frame);
  TellOfSetAsideSaves(_platform.Data().Settings);
  if (_engine->QuitRequested) return Quit();
  AfterFrame.Invoke();
}

// Rounds to the nearest frame: at 60 frames a second, 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s
// is none.
int Playtest::FramesIn(Seconds time) const {
  return static_cast<int>(std::lround(static_cast<double>(time.count()) * _options.FramesPerSecond));
}

void Playtest::RunFrames(int frames) {
  RequireRunning();
  for (int i = 0; i < frames && IsRunning(); ++i) Step();
}

void Playtest::Wait(Seconds time) {
  RunFrames(FramesIn(time));
}

// The condition is tested before each frame and once more after the last, so no patience at all
// still means one test. A quit during the wait gives false without another test.
bool Playtest::WaitUntil(const std::function<bool()>& condition, Seconds patience) {
  RequireRunning();
  for (int left = FramesIn(patience); IsRunning(); --left) {
    if (condition()) return true;
    if (left <= 0) break;
    Step();
  }
  return false;
}

// Returns quietly when the game is gone, because an earlier step of the same gesture may have made
// it quit. Each event gets a frame of its own.
void Playtest::Touch(TouchEvent::Kind kind, Vec2 position) {
  if (!IsRunning()) return;
  Input::Current().Push(TouchEvent{.What = kind, .Position = FlipY(position)});
  Step();
}

void Playtest::Tap(Vec2 position) {
  RequireRunning();
  Touch(TouchEvent::Kind::Down, position);
  Touch(TouchEvent::Kind::Up, position);
}

void Playtest::Drag(Vec2 from, Vec2 to, Seconds time) {
  RequireRunning();
  Touch(TouchEvent::Kind::Down, from);
  // At least one move is sent even for a drag of no duration. The last one has a fraction of 1 and
  // so lands on the target: 0.1 s at 60 frames a second is 6 moves, or 8 frames with the down and
  // the up.
  const int frames = std::max(FramesIn(time), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Touch(TouchEvent::Kind::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Touch(TouchEvent::Kind::Up, to);
}

void Playtest::Press(std::string_view buttonPath) {
  RequireRunning();
  const std::optional<SeenButton> found = FindButton(buttonPath);
  if (!found) {
    throw PlaytestError(
        fmt::format("No finger can reach {}. Within reach: {}", buttonPath, ListPaths(ReachableButtons())));
  }
  Tap(found->Position);
}

void Playtest::Back() {
  RequireRunning();
  Sheet::PressBack();
  Step();
}

void Playtest::Type(std::string text) {
  RequireRunning();
  Input::Current().PushText(std::move(text));
  Step();
}

void Playtest::PressKey(Key key) {
  RequireRunning();
  Input::Current().Push(key);
  Step();
}

void Playtest::Message(std::string name, std::string text) {
  RequireRunning();
  StandInPlugin::Send(std::move(name), std::move(text));
  Step();
}

int Playtest::Draw() {
  RequireRunning();
  if (!_graphics) _graphics = std::make_unique<Graphics>(_assets, _options.Size);
  _graphics->Renderer.Draw(_graphics->Builder.Build());
  _graphics->Renderer.Finish();
  return _graphics->Renderer.DrawCalls();
}

// Draw comes first not just for the picture: it also creates _graphics, which the next line uses
// unchecked.
Screenshot Playtest::Picture() {
  Draw();
  return _graphics->Renderer.ReadPixels();
}

void Playtest::Shot(const std::filesystem::path& png) {
  Picture().WritePng(png);
}

// Its own inverse, so it serves both directions: on a screen 960 high, 100 becomes 860, and 860
// becomes 100 again.
Vec2 FlipY(Vec2 position) {
  return {position.x, Screen::Size().y - position.y};
}

}  // namespace pluck
