// The game on a desktop: a window, the real ports, the stand-ins, and the loop that runs an engine on them.
#pragma once

#include <filesystem>

#include "engine/ports/ports.h"
#include "platform/gles/gles_renderer.h"
#include "platform/http/curl_http_client.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/system_ports.h"
#include "platform/sdl/window.h"
#include "platform/standin/capped_log.h"
#include "platform/standin/stand_in_analytics.h"
#include "platform/standin/stand_in_plugin.h"
#include "platform/standin/stand_in_store.h"
#include "platform/storage/data_folder.h"

namespace pluck {

class Engine;

class DesktopPlatform {
 public:
  // Throws ContentError, GraphicsError or StorageError.
  DesktopPlatform(const Assets& assets, const std::filesystem::path& dataFolder, const WindowOptions& window);

  Ports Connect();
  Vec2Int ScreenSize() const { return _window.PixelSize(); }
  // Until the window is closed, a signal comes or the game asks to end; then runs the quit hooks.
  // False when the last of the saved data could not be written.
  bool Run(Engine& engine);

 private:
  SystemClock _clock;
  StandardErrorLog _log;
  CappedLog _events;
  StandInPlugin _plugin{_events};
  StandInAnalytics _analytics{_events};
  // The order matters from here on: the last of the content is read, then the saved data is opened, and
  // only then does a window appear.
  StandInStore _store;
  DataFolder _data;
  Window _window;
  GlesRenderer _renderer;
  MixerAudio _audio;
  SdlDevice _device;
  CurlHttpClient _http;
};

}  // namespace pluck
