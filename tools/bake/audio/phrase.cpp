/*
 * Lays the words of one line out on a grid of ticks counted from the line's start. ReadNotes gives
 * steps the current note value and ReadChords divides each bar by its chords; both pass through
 * Append, which handles holds, rests and stress. `Ticks` of the phrase is the place where the next
 * step goes. The words themselves are not checked as notes or chords here.
 */
#include "phrase.h"

#include <fmt/format.h>

#include <algorithm>

namespace pluck::bake {
namespace {

constexpr int kDefaultVelocity = 80;
constexpr int kMaxVelocity = 127;
constexpr int kAccent = 14;
constexpr int kGhost = -22;
constexpr int kMaxRepeats = 64;

void Append(Phrase& phrase, const Word& word, int ticks, int velocity) {
  if (word.Text == "-") {
    // The last step must end exactly here, so "c4 . -" fails, while a hold across a bar line works
    // because the line takes no time.
    if (phrase.Steps.empty() || phrase.Steps.back().Start + phrase.Steps.back().Ticks != phrase.Ticks) {
      word.Fail("'-' has no note to hold");
    }
    phrase.Steps.back().Ticks += ticks;
  } else if (word.Text != ".") {
    const int stress = word.Text.ends_with('!') ? kAccent : word.Text.ends_with('?') ? kGhost : 0;
    const Word what = stress == 0 ? word : word.Slice(0, word.Text.size() - 1);
    // At the default velocity an accent gives 94 and a ghost note 58.
    phrase.Steps.push_back({what, phrase.Ticks, ticks, std::clamp(velocity + stress, 1, kMaxVelocity)});
  }
  phrase.Ticks += ticks;
}

}  // namespace

int ParseNoteValue(const Word& word) {
  const int division = word.Integer(1, kWholeNoteTicks);
  // Only whole ticks will do: "12" gives 16, three to a beat, but "5" doesn't divide 192.
  if (kWholeNoteTicks % division != 0) word.Fail(fmt::format("'{}' is not a note value", word.Text));
  return kWholeNoteTicks / division;
}

Phrase ReadNotes(std::span<const Word> words, int barTicks) {
  Phrase phrase;
  int stepTicks = kBeatTicks / 2;
  int velocity = kDefaultVelocity;
  int bars = 0;
  for (const Word& word : words) {
    // Set anew by each word, so the last one decides.
    phrase.Repeats = word.Text == "|";
    if (word.Text == "|") {
      // `bars` counts the finished bars here, and the bar just ended in the message. In 4/4 the
      // second bar line stands at 384, and 384 - 192 fills the bar. A last bar without a line
      // isn't measured.
      const int filled = phrase.Ticks - bars++ * barTicks;
      if (filled != barTicks) {
        word.Fail(fmt::format("bar {} has {:g} beats, not {:g}", bars, 1.0 * filled / kBeatTicks,
                              1.0 * barTicks / kBeatTicks));
      }
    } else if (word.Text == "_") {
      phrase.Ticks += barTicks;
    } else if (word.Text.starts_with('/')) {
      stepTicks = ParseNoteValue(word.Slice(1));
    } else if (word.Text.starts_with('@')) {
      velocity = word.Slice(1).Integer(1, kMaxVelocity);
    } else {
      const size_t star = word.Text.find('*');
      const int times = star == std::string_view::npos ? 1 : word.Slice(star + 1).Integer(1, kMaxRepeats);
      // Repeats holds and rests as well: "-*3" lengthens the note by three steps.
      for (int i = 0; i < times; ++i) Append(phrase, word.Slice(0, star), stepTicks, velocity);
    }
  }
  return phrase;
}

Phrase ReadChords(std::span<const Word> words, int barTicks) {
  Phrase phrase{.Repeats = true};
  std::vector<Word> bar;
  for (const Word& word : words) {
    if (word.Text != "|") {
      // Held back until the bar line, as the length of each depends on their number: three in 192
      // ticks get 64 each.
      bar.push_back(word);
      continue;
    }
    const int count = static_cast<int>(bar.size());
    if (count == 0 || barTicks % count != 0) word.Fail(fmt::format("{} chords can't share a bar", count));
    for (const Word& symbol : bar) Append(phrase, symbol, barTicks / count, kDefaultVelocity);
    bar.clear();
  }
  if (!bar.empty()) bar.back().Fail("the chords must end with a bar line");
  return phrase;
}

}  // namespace pluck::bake
