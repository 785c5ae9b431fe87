// The console, the loudspeaker and the hardware of a headless game: each only notes what it was asked.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/audio_output.h"
#include "engine/ports/device.h"
#include "engine/ports/log_sink.h"
#include "platform/standin/event_log.h"

namespace pluck {

class Recorder : public EventLog, public LogSink, public AudioOutput, public Device {
 public:
  // Since the last call.
  std::vector<PlatformEvent> TakeEvents() { return std::exchange(_events, {}); }
  // The errors that nobody handled, since the last call.
  std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }
  const std::vector<std::string>& Faults() const { return _faults; }

  void Record(PlatformEvent event) override { _events.push_back(std::move(event)); }
  void Write(LogLevel level, std::string_view line) override;

  void Play(Voice voice, const AudioClip& clip, float volume) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override { _unheard.erase(voice); }

  void PlayHapticEmphasis(float amplitude, float frequency) override;
  void PlayHapticPreset(HapticPreset preset) override;
  Quat Attitude() const override { return Tilt; }
  std::string LanguageCode() const override { return Language; }
  std::string CountryCode() const override { return Country; }
  void OpenUrl(std::string_view url) override;
  void ShowKeyboard(bool /*shown*/) override {}
  // On the desktop's sheet.
  void ShowNotice(const Notice& notice) override;

  Quat Tilt = kNoRotation;
  std::string Language = "en";
  std::string Country = "GB";
  // Copies the console's lines to standard error.
  bool EchoesLog = false;

 private:
  std::vector<PlatformEvent> _events;
  std::vector<std::string> _faults;
  // The clips that have been silent so far.
  std::map<Voice, std::string> _unheard;
};

}  // namespace pluck
