/*
 * Turns note names and chord symbols into key numbers by counting semitones above C. ParseLetter
 * is the shared first step: it takes the letter with its sharp or flat and hands on the rest,
 * which ParseKey reads as an octave and Chord::Parse as a quality. A parsed chord knows only
 * pitches within an octave, and Tone places them on the keyboard. Text that can't be read gives
 * nullopt, so the caller words the error.
 */
#include "harmony.h"

#include <algorithm>

#include "lookup.h"

namespace pluck::bake {
namespace {

constexpr int kOctave = 12;

struct Letter {
  int Semitones;  // Above C.
  std::string_view Rest;
};

// Reads a letter from `a` on, and the sharp or flat after it.
std::optional<Letter> ParseLetter(std::string_view text, char a) {
  constexpr int kNaturals[] = {9, 11, 0, 2, 4, 5, 7};
  if (text.empty() || text[0] < a || text[0] - a >= std::ssize(kNaturals)) return std::nullopt;
  const int natural = kNaturals[text[0] - a];
  text.remove_prefix(1);
  // Not wrapped into the octave, so "cb4" is 59, just below "c4", and "b#4" is 72.
  if (text.starts_with('#')) return Letter{natural + 1, text.substr(1)};
  if (text.starts_with('b')) return Letter{natural - 1, text.substr(1)};
  return Letter{natural, text};
}

int FirstKeyFrom(int low, int semitones) {
  // `%` keeps the sign of a negative number, hence the second round: from 48, semitone 7 gives
  // -41, then -5, then 7, so key 55.
  return low + ((semitones - low) % kOctave + kOctave) % kOctave;
}

}  // namespace

std::optional<int> ParseKey(std::string_view name) {
  const auto letter = ParseLetter(name, 'a');
  if (!letter || letter->Rest.size() != 1 || letter->Rest[0] < '0' || letter->Rest[0] > '8')
    return std::nullopt;
  return (letter->Rest[0] - '0' + 1) * kOctave + letter->Semitones;
}

std::optional<Chord> Chord::Parse(std::string_view symbol) {
  static const NameTable<std::vector<int>> kQualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},     {"sus4", {0, 5, 7}},
      {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}}, {"dim7", {0, 3, 6, 9}}, {"7sus4", {0, 5, 7, 10}},
      {"add9", {0, 4, 7, 2}},
  };
  const size_t slash = symbol.find('/');
  const auto root = ParseLetter(symbol.substr(0, slash), 'A');
  if (!root) return std::nullopt;
  const auto intervals = Lookup(kQualities, root->Rest);
  const auto bass = slash == std::string_view::npos ? Letter{root->Semitones, ""}
                                                    : ParseLetter(symbol.substr(slash + 1), 'A');
  if (!intervals || !bass || !bass->Rest.empty()) return std::nullopt;

  Chord chord;
  chord._root = root->Semitones;
  chord._bass = bass->Semitones;
  chord._intervals = *intervals;
  return chord;
}

std::optional<int> Chord::Tone(char name, int low) const {
  switch (name) {
    case 'B': return FirstKeyFrom(low, _bass);
    case 'O': return FirstKeyFrom(low, _bass) + kOctave;
    // Relies on each quality listing its third and fifth second and third; for "sus4" this gives
    // the fourth.
    case 'T': return FirstKeyFrom(low, _root + _intervals[1]);
    case 'F': return FirstKeyFrom(low, _root + _intervals[2]);
    default: break;
  }
  if (name < '1' || name > '9') return std::nullopt;
  // Starts one below so that `low` itself can count. For "C" from 55, '1' is 55, '2' is 60 and '3'
  // is 64.
  int key = low - 1;
  for (int remaining = name - '0'; remaining > 0;) {
    if (Holds(++key)) --remaining;
  }
  return key;
}

bool Chord::Holds(int key) const {
  return std::ranges::any_of(_intervals,
                             [&](int interval) { return (key - _root - interval) % kOctave == 0; });
}

}  // namespace pluck::bake
