/*
 * Turns the game's output into events that can be inspected afterwards, apart from notices, which
 * open a Sheet.
 */
#include "platform/headless/recorder.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "platform/standin/sheet.h"

namespace pluck {

void Recorder::Write(LogLevel level, std::string_view line) {
  if (EchoesLog) fmt::print(stderr, "{}\n", line);
  // A fault is noted twice: in its own list and, below, as an error event.
  if (level == LogLevel::Fault) _faults.emplace_back(line);
  if (level >= LogLevel::Error)
    Record({"error", std::string(line), level == LogLevel::Fault ? "fault" : "error"});
}

void Recorder::Play(Voice voice, const AudioClip& clip, float volume) {
  // Stored first, so that SetVolume finds it and records it at once if the volume is above zero.
  _unheard[voice] = clip.Name;
  SetVolume(voice, volume);
}

// A clip is recorded when it is first heard: a song begins in silence, and a muted one stays there.
void Recorder::SetVolume(Voice voice, float volume) {
  if (volume <= 0) return;
  // Extracting removes the clip, so one Play gives at most one event: started at 0, then raised to
  // 0.25 and 0.5, it is recorded once, with 0.25.
  if (const auto clip = _unheard.extract(voice))
    Record({"sound", clip.mapped(), static_cast<double>(volume)});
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

void Recorder::ShowNotice(const Notice& notice) {
  Sheet::Open(notice);
}

}  // namespace pluck
