// A device without a window or a loudspeaker, whose clock is moved by hand. It outlasts the launches on it.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/ports/ports.h"
#include "platform/headless/memory_ports.h"
#include "platform/headless/recorder.h"
#include "platform/http/curl_http_client.h"
#include "platform/standin/stand_in_analytics.h"
#include "platform/standin/stand_in_plugin.h"
#include "platform/standin/stand_in_store.h"
#include "platform/storage/data_folder.h"

namespace pluck {

// Ads complete and purchases are approved, without their sheets, until the stand-ins are told otherwise.
class HeadlessPlatform {
 public:
  // Throws ContentError.
  HeadlessPlatform(const std::filesystem::path& contentFolder, std::filesystem::path dataFolder);

  // Opens the saved data, unless it is open. Throws StorageError.
  DataFolder& Data();
  Ports Connect(std::uint64_t seed);
  // What the end of a process does: web requests are dropped, and so is whatever was not committed.
  void Disconnect();

  ManualClock Clock;
  pluck::Recorder Recorder;
  StandInPlugin Plugin{Recorder};
  StandInStore Store;

 private:
  StandInAnalytics _analytics{Recorder};
  std::filesystem::path _dataFolder;
  std::optional<DataFolder> _data;
  std::optional<CurlHttpClient> _http;
};

}  // namespace pluck
