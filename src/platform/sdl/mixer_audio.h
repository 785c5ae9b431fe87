// The loudspeaker, through SDL2_mixer. Without a sound device the game plays on in silence.
#pragma once

#include <memory>

#include "engine/ports/audio_output.h"

namespace pluck {

class AudioCatalogue;

class MixerAudio : public AudioOutput {
 public:
  // Loads the sounds now, so that none has to wait for the disk. Songs are streamed.
  explicit MixerAudio(const AudioCatalogue& clips);
  ~MixerAudio() override;

  void Play(Voice voice, const AudioClip& clip, float volume) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;

  // Holds everything where it is, while the game does.
  void SetPaused(bool paused);

 private:
  struct Mixer;
  // Null without a device.
  std::unique_ptr<Mixer> _mixer;
};

}  // namespace pluck
