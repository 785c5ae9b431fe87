// Plays one clip at a time.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ports/audio_output.h"
#include "engine/scene/component.h"

namespace pluck {

// A volume that several sources share.
struct AudioMixerGroup : Object {
  float Volume = 1;
};

// A clip's end is counted on the frame clock, so the game behaves the same with and without a loudspeaker.
class AudioSource : public Component {
 public:
  const AudioClip* Clip = nullptr;
  Handle<AudioMixerGroup> Output;

  void Play();
  void Stop();
  bool IsPlaying() const { return _left > 0s; }

  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = volume; }
  // A muted clip runs on in silence.
  bool IsMuted() const { return _muted; }
  void SetMuted(bool muted) { _muted = muted; }

 private:
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;
  float HeardVolume() const;

  float _volume = 1;
  bool _muted = false;
  AudioOutput::Voice _voice = 0;
  float _sentVolume = 0;
  Seconds _left{};
};

}  // namespace pluck
