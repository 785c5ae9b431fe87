/*
 * Turns a sheet into timed notes. ParseScore hands the sections to a Performer in playing order;
 * for each, LayOut writes out the repeats in ticks, then the chords are read, then every voice is
 * struck. Ticks count from the start of a section, and TimeOf turns them into seconds by the
 * section's tempo and start, so the order of Play calls matters. Finish comes last, because it
 * sorts and shortens notes across section borders.
 */
#include "notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <utility>

#include "harmony.h"
#include "phrase.h"
#include "sheet.h"

namespace pluck::bake {
namespace {

constexpr int kMaxMidiValue = 127;

// The lines of a section side by side, those that repeat written out to its end.
struct System {
  std::map<std::string_view, std::vector<Step>> Steps;
  int Ticks = 0;
};

// Takes two passes, since the section is as long as its longest line, known only once all are
// read. Beside a line of 4 bars, a repeating line of 2 goes round twice, while one that doesn't
// repeat plays once and rests.
System LayOut(const Section& section, int barTicks) {
  System system;
  std::map<std::string_view, Phrase> phrases;
  for (const auto& [name, words] : section.Lines) {
    phrases[name] = name == kChordsLine ? ReadChords(words, barTicks) : ReadNotes(words, barTicks);
    system.Ticks = std::max(system.Ticks, phrases[name].Ticks);
  }
  for (const auto& [name, phrase] : phrases) {
    // A repeating phrase has at least one full bar, which its reader has checked, so this never
    // divides by zero.
    if (phrase.Repeats && system.Ticks % phrase.Ticks != 0) {
      section.Lines.at(name).back().Fail(
          fmt::format("{} bars of '{}' don't go evenly into the section's {:g}", phrase.Ticks / barTicks,
                      name, 1.0 * system.Ticks / barTicks));
    }
    const int rounds = phrase.Repeats ? system.Ticks / phrase.Ticks : 1;
    for (int round = 0; round < rounds; ++round) {
      for (Step step : phrase.Steps) {
        step.Start += round * phrase.Ticks;
        system.Steps[name].push_back(step);
      }
    }
  }
  return system;
}

// Plays the sections of a sheet one after another into a score.
class Performer {
 public:
  // Keeps a reference to the sheet, which must outlive the performer, but fills its own copy of
  // the blank score.
  explicit Performer(const Sheet& sheet) : _sheet(sheet), _score(sheet.Blank) {}

  void Play(const Section& section) {
    System system = LayOut(section, _sheet.BarTicks);
    _beat = std::chrono::minutes(1) / section.Tempo;
    // Chords don't carry over from one section to the next.
    _chords.clear();
    for (const Step& step : system.Steps[kChordsLine]) {
      const auto chord = Chord::Parse(step.What.Text);
      if (!chord) step.What.Fail(fmt::format("unknown chord '{}'", step.What.Text));
      _chords[step.Start] = *chord;
    }
    for (Voice& voice : _score.Voices) {
      for (const Step& step : system.Steps[voice.Name]) Strike(voice, step);
    }
    // Moved last: until here TimeOf must still count from the start of this section.
    _sectionStart = TimeOf(system.Ticks);
  }

  Score Finish() {
    if (_score.Voices.empty()) FailAt(_score.File, 1, "the score has no voice");
    for (Voice& voice : _score.Voices) {
      if (voice.Notes.empty()) FailAt(_score.File, voice.Line, fmt::format("'{}' never plays", voice.Name));
      // Strums and overlapping lines can add notes out of order. The pointers below need the
      // vector to stay unchanged after this sort.
      std::ranges::sort(voice.Notes, {}, [](const Note& note) { return std::tie(note.Start, note.Key); });
      // A key has one release, and that of a note still ringing would cut the next one short.
      std::map<int, Note*> lastByKey;
      for (Note& note : voice.Notes) {
        // With a note of key 60 ringing from 0 to 2 seconds and the next at 1.5, the first ends at
        // 1.5. Of two at the same moment, the first is left with no length.
        if (Note* last = std::exchange(lastByKey[note.Key], &note))
          last->End = std::min(last->End, note.Start);
      }
    }
    return _score;
  }

 private:
  void Strike(Voice& voice, const Step& step) {
    const Technique& technique = _sheet.Techniques.at(voice.Name);
    const Seconds start = TimeOf(step.Start);
    // The gate is a share of the written time, and the ring is the least a note lasts: half a
    // second at gate 0.8 gives 0.4, but a ring of 2 makes it 2. Taking the difference of two times
    // lets swing shape the length.
    const Seconds held = std::max((TimeOf(step.Start + step.Ticks) - start) * technique.Gate, technique.Ring);
    Seconds delay{};
    for (const Word& tone : step.What.Split('+')) {
      // Without a '~' both ends are the same word and the glide is 0; "c4~g4" glides by 7.
      const auto ends = tone.Split('~');
      const int key = KeyOf(ends.front(), voice, step.Start);
      const int glide = KeyOf(ends.back(), voice, step.Start) - key;
      if (ends.size() > 2 || std::abs(glide) > kGlideRange) {
        tone.Fail(fmt::format("a glide joins two notes at most {} semitones apart", kGlideRange));
      }
      voice.Notes.push_back({start + delay, start + delay + held, key, Humanized(step.Velocity), glide});
      // Grows with each tone, so at a strum of 0.02 the third tone starts 0.04 seconds late.
      delay += technique.Strum;
    }
  }

  // A drum kit takes any word as a drum's name. For other voices one character means a tone of the
  // current chord, as a note name needs at least two.
  int KeyOf(const Word& word, const Voice& voice, int tick) const {
    std::optional<int> key;
    if (voice.Preset.IsDrumKit()) {
      key = FindDrum(word.Text);
    } else if (word.Text.size() == 1) {
      // The first chord after `tick`; the one before it is in force. With chords at 0 and 192,
      // tick 100 takes the first and tick 192 the second.
      const auto next = _chords.upper_bound(tick);
      if (next == _chords.begin())
        word.Fail(fmt::format("'{}' needs a chord to take its note from", word.Text));
      key = std::prev(next)->second.Tone(word.Text[0], _sheet.Techniques.at(voice.Name).Low);
    } else {
      key = ParseKey(word.Text);
    }
    if (!key || *key > kMaxMidiValue) word.Fail(fmt::format("'{}' can't play '{}'", voice.Name, word.Text));
    return *key;
  }

  Seconds TimeOf(int tick) const {
    const int beats = tick / kBeatTicks;
    // Runs from 0 to just under 2 within the beat. Swing is the share of the beat that the first
    // eighth gets: at 0.6, tick 24 of 48 falls at 0.6 and tick 36 at 0.8; at 0.5 the beat is
    // straight.
    const double eighths = 2.0 * (tick % kBeatTicks) / kBeatTicks;
    const double swung =
        std::min(eighths, 1.0) * _sheet.Swing + std::max(eighths - 1, 0.0) * (1 - _sheet.Swing);
    return _sectionStart + (beats + swung) * _beat;
  }

  int Humanized(int velocity) {
    // A Humanize of 3 strays from -3 to 3. Each tone draws one number, so a tone added to a score
    // changes the stray of those struck after it.
    const int stray = static_cast<int>(_random() % (2 * _sheet.Humanize + 1)) - _sheet.Humanize;
    // Kept above 0, since MIDI takes a velocity of 0 as a release.
    return std::clamp(velocity + stray, 1, kMaxMidiValue);
  }

  const Sheet& _sheet;
  Score _score;
  std::minstd_rand _random;  // Never seeded: a score always sounds the same.
  Seconds _sectionStart{};
  Seconds _beat{};
  std::map<int, Chord> _chords;  // Of the section, by starting tick.
};

}  // namespace

Score ParseScore(std::string_view text, std::string_view file) {
  const Sheet sheet = ReadSheet(text, file);
  Performer performer(sheet);
  for (const Section& section : sheet.Form) performer.Play(section);
  return performer.Finish();
}

}  // namespace pluck::bake
