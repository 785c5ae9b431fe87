#include "platform/headless/recorder.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"

namespace pluck {

void Recorder::Write(LogLevel level, std::string_view line) {
  if (EchoesLog) fmt::print(stderr, "{}\n", line);
  if (level == LogLevel::Fault) _faults.emplace_back(line);
  if (level >= LogLevel::Error)
    Record({"error", std::string(line), level == LogLevel::Fault ? "fault" : "error"});
}

void Recorder::Play(Voice /*voice*/, const AudioClip& clip, float volume) {
  // A muted source plays on unheard.
  if (volume > 0) Record({"sound", clip.Name, static_cast<double>(volume)});
}

void Recorder::PlayHapticEmphasis(float amplitude, float /*frequency*/) {
  Record({"haptic", "Emphasis", static_cast<double>(amplitude)});
}

void Recorder::PlayHapticPreset(HapticPreset preset) {
  Record({"haptic", preset == HapticPreset::Success ? "Success" : "Failure"});
}

void Recorder::OpenUrl(std::string_view url) {
  Record({"url", std::string(url)});
}

}  // namespace pluck
