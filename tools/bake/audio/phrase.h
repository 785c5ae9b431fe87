// The rhythm of one line of a section: which word falls on which tick, for how long and how hard.
#pragma once

#include <span>
#include <vector>

#include "word.h"

namespace pluck::bake {

// Divisible into both straight notes and triplets.
inline constexpr int kWholeNoteTicks = 192;
inline constexpr int kBeatTicks = kWholeNoteTicks / 4;

// The ticks of a note value: "8" is an eighth, "12" an eighth of a triplet.
int ParseNoteValue(const Word& word);

struct Step {
  Word What;
  int Start = 0;
  int Ticks = 0;
  int Velocity = 0;
};

struct Phrase {
  std::vector<Step> Steps;
  int Ticks = 0;
  bool Repeats = false;  // It ends with a bar line, and so goes round until its section is full.
};

// Notes, rests, holds, note values, velocities and bar lines.
Phrase ReadNotes(std::span<const Word> words, int barTicks);

// Chord symbols, which share their bar equally.
Phrase ReadChords(std::span<const Word> words, int barTicks);

}  // namespace pluck::bake
