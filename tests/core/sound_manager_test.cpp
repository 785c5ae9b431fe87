/*
 * Checks which sounds and songs are started, when, and how loud. Effects come from the catalogue
 * or from clips made here and go through the sound manager, which looks at the player's volume
 * switch and reuses its sources. Music follows the game's states and mode. The audio port records
 * each clip's name as it starts and the volume of each voice, and the tests read both.
 */
#include "core/audio/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "support/services_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public ServicesTest {
 protected:
  static SoundManager& Sounds() { return Get<SoundManager>(); }
  static const SoundCatalogue& Catalogue() { return Sounds().Catalogue(); }
  SoundCatalogue& Table() const { return *Config().Sounds; }
  // Of the voice that was started last.
  float Heard() const { return _ports.Audio.Volumes.rbegin()->second; }

  const AudioClip _long{.Name = "long", .File = {}, .Length = 100s};
  const AudioClip _a{.Name = "a", .File = {}, .Length = 1s};
  const AudioClip _b{.Name = "b", .File = {}, .Length = 1s};
  std::vector<std::string>& _played = _ports.Audio.Played;
};

TEST_F(SoundManagerTest, TheSwitchIsReadBeforeTheDelay) {
  // Asked for while the switch is on, "a" is still heard after its delay although the switch is
  // turned off meanwhile. UIWin is asked for after that and stays silent. The empty clip and
  // SoundID::None play nothing.
  Sounds().PlaySound(SoundClip{&_a, 0.5f}, 0.2s);
  PlaySound(&SoundCatalogue::UITap);
  Sounds().PlaySound(SoundClip());
  Sounds().PlaySound(Catalogue().GetArriveSound(SoundID::None));
  Player().VolumeFlag.Set(false);
  PlaySound(&SoundCatalogue::UIWin);

  // One frame short of the delay; the next frame starts the sound.
  RunFor(0.2s - kFrame);
  EXPECT_THAT(_played, ElementsAre("ui_tap"));
  RunFrames(1);
  EXPECT_THAT(_played, ElementsAre("ui_tap", "a"));
  EXPECT_EQ(Heard(), 0.5f);
}

TEST_F(SoundManagerTest, SourcesAreReusedOnceTheirSoundIsOver) {
  const auto playTwo = [&] {
    for (const AudioClip* clip : {&_a, &_b}) Sounds().PlaySound(SoundClip{clip});
    // Both clips last one second, so their sources are free again before the second round, which
    // then adds no nodes.
    RunFor(2s);
    return World::Current().NodeCount();
  };
  const std::size_t nodes = playTwo();
  EXPECT_EQ(playTwo(), nodes);
  EXPECT_THAT(_played, ElementsAre("a", "b", "a", "b"));
}

TEST_F(SoundManagerTest, ObstacleSoundsGoByTier) {
  EXPECT_EQ(Catalogue().GetObstacleSound("ice", 5).value().Clip->Name, "ice_5");
  // Tier 6 is past the last one for ice, and mud has no sounds at all. Both give an empty result
  // rather than an error.
  EXPECT_FALSE(Catalogue().GetObstacleSound("ice", 6) || Catalogue().GetObstacleSound("mud", 0));
}

TEST_F(SoundManagerTest, TheConfigurationsTableIsTheOneThatIsHeard) {
  Table().UITap = {&_a};
  Table().UIConArrive = {&_b};
  Table().ObstacleExecuteSounds = {{"ice", {{&_long}}}};
  PlaySound(&SoundCatalogue::UITap);
  Sounds().PlaySound(Catalogue().GetArriveSound(SoundID::Coin));
  Sounds().PlaySound(Catalogue().GetObstacleSound("ice", 0));
  EXPECT_THAT(_played, ElementsAre("a", "b", "long"));
}

TEST_F(SoundManagerTest, TheMusicFollowsTheStatesAndTheSwitch) {
  // The song outlasts the whole test, so each change in volume is made on the same voice, and
  // "long" is started only once.
  Table().BackgroundMusicNormal = {{&_long, 0.6f}};
  Enter(States().Menu);
  // The song fades in from near silence.
  EXPECT_LT(Heard(), 0.01f);
  RunFor(3s);
  Enter(States().Pause);
  RunFor(5s);
  // A tenth of the clip's own 0.6.
  EXPECT_FLOAT_EQ(Heard(), 0.06f);

  Enter(States().ActivePlay);
  RunFor(7s);
  EXPECT_FLOAT_EQ(Heard(), 0.6f);
  Player().MusicFlag.Set(false);
  // The switch silences the music within a frame, without a fade.
  RunFrames(1);
  EXPECT_EQ(Heard(), 0);

  Player().MusicFlag.Set(true);
  Enter(States().GameEnded);
  RunFor(2s);
  EXPECT_FLOAT_EQ(Heard(), 0.2f);
  EXPECT_THAT(_played, ElementsAre("long"));
}

TEST_F(SoundManagerTest, SongsFollowOneAnotherUntilTheLevelEnds) {
  Table().BackgroundMusicNormal = {{&_a}, {&_b}};
  Table().BackgroundMusicDailyPuzzle = {{&_long}};
  Enter(States().ActivePlay);
  // One-second songs start at about 0, 1 and so on up to 9 seconds, which makes ten.
  RunFor(9.5s);
  EXPECT_EQ(_played.size(), 10U);
  EXPECT_EQ(std::ranges::adjacent_find(_played), _played.end()) << "No song is played twice in a row";

  _played.clear();
  Enter(States().GameEnded);
  // The new mode alone starts nothing while the game has ended. Entering the menu then picks from
  // the daily puzzle's list.
  States().GameMode.Set(GameMode::DailyPuzzle);
  RunFor(3s);
  EXPECT_TRUE(_played.empty());
  Enter(States().Menu);
  EXPECT_THAT(_played, ElementsAre("long"));
}

}  // namespace
}  // namespace Vaskel
