/*
 * Plays sounds and one song at a time through SDL2_mixer, and finds them again by the voice the
 * caller gave them. Sounds are loaded at construction and share a fixed set of channels, while a
 * song is opened from its file when it is played. If the audio can't be opened, _mixer stays null
 * and the calls do nothing.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace pluck {
namespace {

// As the clips are baked.
constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// 23 ms: prompt enough for a tap, and long enough not to crackle on a busy machine.
constexpr int kBufferFrames = 1024;
// Both the number of channels asked of the mixer and the size of Voices, so that a channel's
// number is always a valid index there.
constexpr int kChannels = 32;

struct Closer {
  void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
  void operator()(Mix_Music* song) const { Mix_FreeMusic(song); }
};

// From 0 to 1 onto the mixer's own scale, which ends at 128: 0.3 becomes 38.
int Level(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ReportUnplayable(const AudioClip& clip) {
  Log::Warning(fmt::format("Cannot play {}: {}", clip.File.string(), Mix_GetError()));
}

}  // namespace

struct MixerAudio::Mixer {
  // A voice is still found after its sound has ended, until another sound takes the channel.
  // Changing or halting the idle channel then does no harm.
  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(Voices, voice);
    return found == Voices.end() ? std::nullopt : std::optional(static_cast<int>(found - Voices.begin()));
  }

  void PlaySound(Voice voice, const AudioClip& clip, float volume) {
    // Sounds are keyed by address, so the clip must be the same object that was loaded, not a
    // copy. One that failed to load was reported then and is passed over here.
    const auto sound = Sounds.find(&clip);
    if (sound == Sounds.end()) return;
    // When all channels are busy, the oldest sound gives way.
    int channel = Mix_GroupAvailable(-1);
    // The lowest voice counts as the oldest, which relies on voices being handed out in rising
    // order.
    if (channel < 0) channel = static_cast<int>(std::ranges::min_element(Voices) - Voices.begin());
    Voices.at(static_cast<std::size_t>(channel)) = voice;
    // Set before the sound starts, or it would begin at the volume the channel had last.
    Mix_Volume(channel, Level(volume));
    Mix_PlayChannel(channel, sound->second.get(), 0);
  }

  void PlaySong(Voice voice, const AudioClip& clip, float volume) {
    // The new song is loaded first; reset then frees the old one, which also stops it if it is
    // playing.
    Song.reset(Mix_LoadMUS(clip.File.c_str()));
    SongVoice = voice;
    Mix_VolumeMusic(Level(volume));
    if (!Song || Mix_PlayMusic(Song.get(), 0) != 0) ReportUnplayable(clip);
  }

  std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, Closer>> Sounds;
  // The last voice that each channel played.
  std::array<Voice, kChannels> Voices{};
  std::unique_ptr<Mix_Music, Closer> Song;
  Voice SongVoice = 0;
  bool Paused = false;
};

MixerAudio::MixerAudio(const AudioCatalogue& clips) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferFrames) != 0) {
    Log::Warning(fmt::format("There will be no sound: {}", SDL_GetError()));
    return;
  }
  Mix_AllocateChannels(kChannels);
  _mixer = std::make_unique<Mixer>();
  for (const auto& [name, clip] : clips.All()) {
    if (clip.IsMusic) continue;
    if (Mix_Chunk* sound = Mix_LoadWAV(clip.File.c_str())) {
      _mixer->Sounds[&clip].reset(sound);
    } else {
      ReportUnplayable(clip);
    }
  }
}

MixerAudio::~MixerAudio() {
  if (!_mixer) return;
  // Sounds and song must be freed before the audio is closed.
  _mixer.reset();
  Mix_CloseAudio();
  Mix_Quit();
}

void MixerAudio::Play(Voice voice, const AudioClip& clip, float volume) {
  if (!_mixer) return;
  if (clip.IsMusic) {
    _mixer->PlaySong(voice, clip, volume);
  } else {
    _mixer->PlaySound(voice, clip, volume);
  }
}

void MixerAudio::SetVolume(Voice voice, float volume) {
  if (!_mixer) return;
  // A voice doesn't tell whether it is a song or a sound, so both are looked up.
  if (voice == _mixer->SongVoice) Mix_VolumeMusic(Level(volume));
  if (const auto channel = _mixer->ChannelOf(voice)) Mix_Volume(*channel, Level(volume));
}

void MixerAudio::Stop(Voice voice) {
  if (!_mixer) return;
  if (voice == _mixer->SongVoice) _mixer->Song.reset();
  if (const auto channel = _mixer->ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void MixerAudio::SetPaused(bool paused) {
  // The main loop calls this on each pass, so only a change is handed to the mixer.
  if (!_mixer || _mixer->Paused == paused) return;
  _mixer->Paused = paused;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace pluck
