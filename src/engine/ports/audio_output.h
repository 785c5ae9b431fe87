// The loudspeaker. The engine keeps track of what plays and for how long; this only makes it heard.
#pragma once

#include <cstdint>

namespace pluck {

struct AudioClip;

class AudioOutput {
 public:
  using Voice = std::uint64_t;

  virtual ~AudioOutput() = default;
  // The engine numbers the voices. One that has ended is ignored.
  virtual void Play(Voice voice, const AudioClip& clip, float volume) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace pluck
