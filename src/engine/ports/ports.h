// Everything outside the game, as the engine sees it. The platform implements each port, with and without a
// window, so that a seed and a list of touches replay exactly.
#pragma once

#include <cstdint>

namespace pluck {

class Analytics;
class AudioOutput;
class Clock;
class DataFiles;
class Device;
class HttpClient;
class LogSink;
class NativeBridge;
class PurchaseService;
class SettingsStore;

// The ports outlive the engine that they are handed to.
struct Ports {
  static const Ports& Current();

  pluck::Clock& Clock;
  LogSink& Log;
  SettingsStore& Settings;
  DataFiles& Files;
  HttpClient& Http;
  AudioOutput& Audio;
  pluck::Device& Device;
  NativeBridge& Native;
  pluck::Analytics& Analytics;
  PurchaseService& Purchases;
  std::uint64_t Seed = 0;
};

}  // namespace pluck
