// The service that plays the sounds, and runs the music along with the game's states. Which clip is heard for
// what it reads from the configuration's catalogue, the one table of sounds.
#pragma once

#include <optional>

#include "core/audio/sound_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace Vaskel {

class SoundManager : public Component {
 public:
  using SoundID = Vaskel::SoundID;

  // The configuration's, which outlives the scene.
  explicit SoundManager(const SoundCatalogue& catalogue) : _catalogue(catalogue) {}

  const SoundCatalogue& Catalogue() const { return _catalogue; }

  // Sounds overlap freely. The player's switch is looked at before the delay.
  void PlaySound(const std::optional<SoundClip>& clip, Seconds delay = 0s);

 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Task<> PlayOneShot(SoundClip clip, Seconds delay);
  void PlayNewRandomBackgroundSong(bool forceNew);
  void FadeMusic(float volume, Seconds duration);
  void OnPause_BEGIN();
  void OnGameEnded_BEGIN();
  void OnMusicFlag(bool isOn);

  const SoundCatalogue& _catalogue;
  AudioSource* _backgroundAudioSource = nullptr;
  // Every one-shot sound goes through the second.
  AudioMixerGroup _gameplayGroup, _uiGroup;
  Tween _backgroundFade;
  SoundClip _currentBackgroundClip;
  // In its playlist. Empty when no song is to follow the one that may still be heard.
  std::optional<int> _backgroundMusicIndex;
};

// PlaySound(&SoundCatalogue::UITap);
void PlaySound(SoundClip SoundCatalogue::* clip, Seconds delay = 0s);

}  // namespace Vaskel
