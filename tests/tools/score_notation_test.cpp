/*
 * Parses short scores and checks the notes that come out: their keys, times, velocities and
 * glides, and the errors for faulty lines. Most scores have one voice, which NotesOf picks out.
 * They often set tempo 60, where a beat lasts one second and times can be read as beats.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/audio/notation.h"

namespace pluck::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The notes of a score's first voice.
std::vector<Note> NotesOf(const std::string& text) {
  return ParseScore(text, "song.score").Voices.front().Notes;
}

std::vector<int> KeysOf(const std::string& text) {
  std::vector<int> keys;
  for (const Note& note : NotesOf(text)) keys.push_back(note.Key);
  return keys;
}

// Times are compared with a tolerance, since they are sums of fractions; the listener prints the
// actual note when it doesn't match.
MATCHER_P3(Plays, key, start, end, "") {
  *result_listener << "key " << arg.Key << " from " << arg.Start.count() << " to " << arg.End.count();
  return arg.Key == key && std::abs(arg.Start.count() - start) < 1e-6 &&
         std::abs(arg.End.count() - end) < 1e-6;
}

TEST(ScoreNotation, TimesNotesByValueHoldRestAndSwing) {
  // Notes are eighths until a value is given. c4 is held for a second eighth, a rest follows, and
  // f#4 starts at 1.5. After the chord, three sixteenths of rest take 0.75, so c5 starts at 3.75.
  EXPECT_THAT(
      NotesOf("tempo 60\nvoice a harp\na: c4 - . f#4 /4 bb3+d4 /16 .*3 c5  # a comment"),
      ElementsAre(Plays(60, 0, 1), Plays(66, 1.5, 2), Plays(58, 2, 3), Plays(62, 2, 3), Plays(72, 3.75, 4)));
  // The first eighth of each beat gets 0.6 of it and the second the other 0.4.
  EXPECT_THAT(NotesOf("tempo 60\nswing 0.6\nvoice a harp\na: c4 d4 e4"),
              ElementsAre(Plays(60, 0, 0.6), Plays(62, 0.6, 1), Plays(64, 1, 1.6)));
}

TEST(ScoreNotation, ReadsVelocitiesAndGlides) {
  const auto notes = NotesOf("voice a sine\na: @50 c4 c4! c4? @127 c5~g4!");
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].Velocity, 50);
  EXPECT_GT(notes[1].Velocity, 50);
  EXPECT_LT(notes[2].Velocity, 50);
  // The accent can't lift a velocity above 127.
  EXPECT_EQ(notes[3].Velocity, 127);
  // From c5, key 72, down to g4, key 67, makes -5.
  EXPECT_EQ(notes[3].Glide, -5);
}

TEST(ScoreNotation, ARingingNoteEndsWhenItsKeyIsStruckAgain) {
  // The first c4 would ring until 3 but is cut at 1, where c4 is struck again. e4 starts 0.1 late
  // from the strum and rings its full 3.
  EXPECT_THAT(NotesOf("tempo 60\nvoice a harp ring=3 strum=0.1\na: /4 c4+e4 c4"),
              ElementsAre(Plays(60, 0, 1), Plays(64, 0.1, 3.1), Plays(60, 1, 4)));
}

TEST(ScoreNotation, APatternRepeatsAndFollowsTheChords) {
  // Numbers count the chord's tones upwards from the low key, not from its root: F gives c4, f4
  // and a4, which are 60, 65 and 69.
  EXPECT_THAT(KeysOf("meter 3/4\nvoice a harp low=c4\nchords: C | F | Bb7 |\na: /4 1 2 3 |"),
              ElementsAre(60, 64, 67, 60, 65, 69, 62, 65, 68));
  // For G/B the B follows the bass after the slash, while T and F stay the third and fifth of G:
  // 47 and 50.
  EXPECT_THAT(KeysOf("voice a bass low=e2\nchords: Am G/B |\na: B O T F B O T F |"),
              ElementsAre(45, 57, 48, 40, 47, 59, 47, 50));
}

TEST(ScoreNotation, SectionsPlayInOrderAndTakeOverFromOneAnother) {
  const Score score = ParseScore(R"(tempo 60
      voice a harp
      voice b drums
      section one
      a: /1 c4 |
      b: /1 kick |
      section two from one
      tempo 120
      a: /1 d4 |
      a: e4 |
      section three from one
      mute b
      play two three one)",
                                 "song.score");
  // Section two plays at 120, so its two bars last 2 seconds each; the others keep 60 and last 4.
  EXPECT_THAT(score.Voices[0].Notes,
              ElementsAre(Plays(62, 0, 2), Plays(64, 2, 4), Plays(60, 4, 8), Plays(60, 8, 12)));
  // Section two takes the kick over from one and repeats it to fill both bars; three mutes it,
  // which leaves the gap from 4 to 8.
  EXPECT_THAT(score.Voices[1].Notes, ElementsAre(Plays(36, 0, 2), Plays(36, 2, 4), Plays(36, 8, 12)));
}

TEST(ScoreNotation, ErrorsNameTheFileAndTheLine) {
  const std::pair<std::string, std::string> kCases[] = {
      {"tempi 90", "3: unknown statement 'tempi'"},
      {"tempo nan", "3: 'nan' is not a number"},
      {"voice b kazoo", "3: unknown instrument 'kazoo'"},
      {"b: c4", "3: unknown voice 'b'"},
      {"a: c4\na: h4", "4: 'a' can't play 'h4'"},
      {"a: c4+", "3: 'a' can't play ''"},
      {"a: /4 c4*4 |\na: c4*3 |", "4: bar 2 has 3 beats, not 4"},
      {"a: c4 . -", "3: '-' has no note to hold"},
      {"a: /7 c4", "3: '7' is not a note value"},
      {"a: c2~c6", "3: a glide"},
      {"a: 1", "3: '1' needs a chord"},
      {"chords: Cx |", "3: unknown chord 'Cx'"},
      {"chords: C | F | G |\na: _ | /1 1 |", "4: 2 bars of 'a' don't go evenly"},
      {"a: c4\nplay coda", "4: unknown section 'coda'"},
      {"a: . .", "1: 'a' never plays"},
  };
  for (const auto& [lines, error] : kCases) {
    const std::string text = "voice a harp\n\n" + lines;
    EXPECT_THAT([&] { NotesOf(text); }, ThrowsMessage<std::runtime_error>(HasSubstr("song.score:" + error)));
  }
}

}  // namespace
}  // namespace pluck::bake
