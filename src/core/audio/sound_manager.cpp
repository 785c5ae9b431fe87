/*
 * Plays one-shot sounds from pooled sources and keeps one looping succession of background songs
 * on a source of its own. Menu and active play bring the music up, a pause dims it, and the end of
 * a game lowers it and gives up the song's index. That index steers the music: while it is set, a
 * song that ends is followed by another, and while it is empty, the next menu or play starts a
 * fresh one.
 */
#include "core/audio/sound_manager.h"

#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/debug_log.h"
#include "engine/base/random.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

constexpr Seconds kFadeInTime = 7s;
constexpr Seconds kDimTime = 2s;
constexpr float kPausedShareOfVolume = 0.1f;
constexpr float kGameEndedVolume = 0.2f;

}  // namespace

void PlaySound(SoundClip SoundCatalogue::* clip, Seconds delay) {
  auto& sounds = Get<SoundManager>();
  sounds.PlaySound(sounds.Catalogue().*clip, delay);
}

void SoundManager::OnBuild() {
  _backgroundAudioSource = &GetNode().AddChild<AudioSource>("Music");
}

void SoundManager::OnCreate() {
  GameServiceLocator::Register(*this);
}

void SoundManager::OnStart() {
  BoolDataSO& musicFlag = Get<PlayerData>().MusicFlag;
  // Applies the saved setting at the start; the subscription then follows the player's changes.
  OnMusicFlag(musicFlag.Value());
  musicFlag.Subscribe(this, &SoundManager::OnMusicFlag);

  auto& states = Get<StateMachine>();
  // Without forceNew a song that is already chosen goes on. Going from the menu into play, or back
  // from a pause, only fades it up again.
  const auto playMusic = [this] { PlayNewRandomBackgroundSong(false); };
  states.Menu.SubscribeBegin(this, playMusic);
  states.ActivePlay.SubscribeBegin(this, playMusic);
  states.Pause.SubscribeBegin(this, &SoundManager::OnPause_BEGIN);
  states.GameEnded.SubscribeBegin(this, &SoundManager::OnGameEnded_BEGIN);
}

void SoundManager::OnUpdate() {
  if (_backgroundMusicIndex && !_backgroundAudioSource->IsPlaying()) PlayNewRandomBackgroundSong(true);
}

void SoundManager::PlaySound(const std::optional<SoundClip>& clip, Seconds delay) {
  if (!clip) return;
  // An empty optional means that no sound is wanted and passes silently, while a SoundClip without
  // a clip leaves a line in the log.
  if (!clip->Clip) {
    DebugLog::MagentaText("No clip - ignore");
  } else if (Get<PlayerData>().VolumeFlag.Value()) {
    PlayOneShot(*clip, delay);
  }
}

// Takes the clip by value, since the coroutine goes on after the delay, when a caller's reference
// may be gone.
Task<> SoundManager::PlayOneShot(SoundClip clip, Seconds delay) {
  co_await Delay(delay);
  Node& node = ObjectPool::Spawn(Prefab::Of<AudioSource>(), GetNode(), GetNode().Position());
  auto& source = *node.GetComponent<AudioSource>();
  source.Output = _uiGroup;
  source.Clip = clip.Clip;
  source.SetVolume(clip.Volume);
  source.Play();
  // Whole seconds rounded down, plus one, are always longer than the clip: 0.4 s gives 1 s, 2.7 s
  // gives 3 s, and exactly 2 s gives 3 s. The source isn't returned to the pool while it is still
  // heard.
  ObjectPool::Despawn(node, std::chrono::floor<std::chrono::seconds>(clip.Clip->Length) + 1s);
}

void SoundManager::PlayNewRandomBackgroundSong(bool forceNew) {
  if (!_backgroundMusicIndex || forceNew) {
    const bool isClassic = Get<StateMachine>().GameMode.Value() == GameMode::Classic;
    const std::vector<SoundClip>& playlist =
        isClassic ? _catalogue.BackgroundMusicNormal : _catalogue.BackgroundMusicDailyPuzzle;
    const int count = static_cast<int>(playlist.size());
    // Draws again while the song would repeat. A playlist of one is exempt, as the loop would
    // never end, and an empty index equals no number, so the first draw stands.
    int index = CosmeticRandom().Range(0, count);
    while (count > 1 && index == _backgroundMusicIndex) index = CosmeticRandom().Range(0, count);

    _backgroundMusicIndex = index;
    _currentBackgroundClip = playlist[static_cast<std::size_t>(index)];
    _backgroundAudioSource->Clip = _currentBackgroundClip.Clip;
    // A new song starts silent, so that the fade below raises it from nothing.
    _backgroundAudioSource->SetVolume(0);
    _backgroundAudioSource->Play();
  }
  FadeMusic(_currentBackgroundClip.Volume, kFadeInTime);
}

void SoundManager::FadeMusic(float volume, Seconds duration) {
  AudioSource& music = *_backgroundAudioSource;
  // Two fades at once would both set the volume, so the old one ends first. The new one sets out
  // from the volume reached so far.
  _backgroundFade.Kill();
  _backgroundFade = TweenTo(
      music, [&music] { return music.Volume(); }, [&music](float v) { music.SetVolume(v); }, volume,
      duration);
}

void SoundManager::OnPause_BEGIN() {
  // A share of the song's own volume: one played at 0.5 sinks to 0.05.
  FadeMusic(_currentBackgroundClip.Volume * kPausedShareOfVolume, kDimTime);
}

void SoundManager::OnGameEnded_BEGIN() {
  // With the index gone, OnUpdate starts no successor, and the current song plays on quietly until
  // it ends or is replaced.
  _backgroundMusicIndex.reset();
  FadeMusic(kGameEndedVolume, kDimTime);
}

void SoundManager::OnMusicFlag(bool isOn) {
  _backgroundAudioSource->SetMuted(!isOn);
}

}  // namespace Vaskel
