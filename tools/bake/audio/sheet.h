// A score as it is written down: settings, players and sections whose lines are still words.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "score.h"
#include "word.h"

namespace pluck::bake {

// The name of a section's line of chord symbols.
inline constexpr std::string_view kChordsLine = "chords";

// How a voice turns its words into notes.
struct Technique {
  int Low = 60;     // The key from which it voices chords.
  double Gate = 1;  // The share of its written length that a note is held.
  Seconds Ring{};   // No note is released sooner.
  Seconds Strum{};  // Between the notes of a chord.
};

struct Section {
  Word Name;
  double Tempo = 120;  // Quarter notes a minute.
  std::map<std::string_view, std::vector<Word>> Lines;
};

struct Sheet {
  Score Blank;  // Everything but the notes.
  std::map<std::string_view, Technique> Techniques;
  std::vector<Section> Form;  // In playing order.
  int BarTicks = 0;
  double Swing = 0.5;  // The share of a beat that its first eighth takes.
  int Humanize = 0;    // How far velocities stray.
};

// The sheet points into both arguments.
Sheet ReadSheet(std::string_view text, std::string_view file);

}  // namespace pluck::bake
