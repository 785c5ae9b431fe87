/*
 * Plays a clip through the audio port while counting down its remaining unscaled time, and sends
 * the volume again only when it changes.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/math.h"
#include "engine/ports/ports.h"

namespace pluck {
namespace {

struct Voices {
  AudioOutput::Voice Last = 0;
};

}  // namespace

void AudioSource::Play() {
  // Comes before _voice takes its new number, because the old voice is stopped by the old one.
  Stop();
  if (!Clip) return;
  _voice = ++AppLocal<Voices>().Last;
  _left = Clip->Length;
  _sentVolume = HeardVolume();
  Ports::Current().Audio.Play(_voice, *Clip, _sentVolume);
}

void AudioSource::Stop() {
  // Clearing _left first means that a second Stop, or one after the clip's end, sends nothing.
  if (std::exchange(_left, 0s) > 0s) Ports::Current().Audio.Stop(_voice);
}

void AudioSource::OnLateUpdate() {
  if (!IsPlaying()) return;
  _left -= Time::UnscaledDelta();
  const float volume = HeardVolume();
  if (volume != std::exchange(_sentVolume, volume)) Ports::Current().Audio.SetVolume(_voice, volume);
}

float AudioSource::HeardVolume() const {
  return _muted ? 0 : Clamp01(_volume * (Output ? Output->Volume : 1));
}

}  // namespace pluck
