#include "platform/sdl/desktop_platform.h"

#include <algorithm>
#include <random>
#include <thread>
#include <utility>

#include "engine/content/assets.h"
#include "engine/engine.h"
#include "engine/render/draw_list_builder.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/window_events.h"
#include "platform/standin/damaged_save_sheet.h"

namespace pluck {
namespace {

using SteadyClock = std::chrono::steady_clock;

// How often a game in the background wakes: to notice a signal, or to run a frame if it runs there.
constexpr Seconds kMinimizedNap = 200ms;

// Holds the loop to a frame rate where the display doesn't.
class FramePacer {
 public:
  // The time since the last call.
  Seconds BeginFrame() {
    const SteadyClock::time_point now = SteadyClock::now();
    return now - std::exchange(_begun, now);
  }

  void EndFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    // A late frame isn't made up for with early ones.
    _due = std::max(_due + SteadyClock::duration(1s) / framesPerSecond, SteadyClock::now());
    std::this_thread::sleep_until(_due);
  }

 private:
  SteadyClock::time_point _begun = SteadyClock::now();
  SteadyClock::time_point _due = _begun;
};

}  // namespace

DesktopPlatform::DesktopPlatform(const Assets& assets, const std::filesystem::path& dataFolder,
                                 const WindowOptions& window)
    : _events(dataFolder / "stand_ins.log", _clock),
      _store(PriceList(assets.Folders.Content), _events),
      _data(dataFolder),
      _window(assets, window),
      _renderer(assets),
      _audio(assets.Audio),
      _device(assets.Folders.Content) {}

Ports DesktopPlatform::Connect() {
  std::random_device entropy;
  return {.Clock = _clock,
          .Log = _log,
          .Settings = _data.Settings,
          .Files = _data.Files,
          .Http = _http,
          .Audio = _audio,
          .Device = _device,
          .Native = _plugin,
          .Analytics = _analytics,
          .Purchases = _store,
          .Seed = std::uniform_int_distribution<std::uint64_t>()(entropy)};
}

bool DesktopPlatform::Run(Engine& engine) {
  TellOfSetAsideSaves(_data.Settings);
  WindowEvents events(_window);
  DrawListBuilder drawList;
  FramePacer pacer;

  while (!events.CloseRequested() && !QuitSignals::Received() && !engine.QuitRequested) {
    events.Pump();
    const Seconds elapsed = pacer.BeginFrame();
    const bool minimized = _window.IsMinimized();
    // In the background, as on a phone, unless the game asks to run there.
    const bool paused = (minimized || !events.HasFocus()) && !engine.RunInBackground;
    _audio.SetPaused(paused);
    if (!paused) {
      _device.FollowGyroscope(elapsed);
      engine.RunFrame(elapsed);
      TellOfSetAsideSaves(_data.Settings);
    }
    if (!minimized) {
      _renderer.Draw(drawList.Build());
      _window.Present();
    }
    if (minimized || paused) {
      WindowEvents::Await(kMinimizedNap);
    } else {
      pacer.EndFrame(engine.TargetFrameRate);
    }
  }
  engine.Quit();
  // The store has one more go; the files that are saved beside it had theirs as the game quit.
  return _data.Settings.Commit() && !engine.HasUnsavedFiles();
}

}  // namespace pluck
