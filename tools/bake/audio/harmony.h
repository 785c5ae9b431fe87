// Note names and chord symbols, and the keys that they stand for.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace pluck::bake {

// "c4" is 60; "f#5" and "bb3" are a sharp and a flat.
std::optional<int> ParseKey(std::string_view name);

class Chord {
 public:
  // Reads symbols such as "C", "F#m7" and "G/B".
  static std::optional<Chord> Parse(std::string_view symbol);

  // The key of a tone of the chord, voiced upwards from the key `low`. '1' to '9' count the chord's tones
  // from there, so that an accompaniment moves little from chord to chord. 'B' is the bass note and 'O' its
  // octave; 'T' and 'F' are the third and the fifth.
  std::optional<int> Tone(char name, int low) const;

 private:
  bool Holds(int key) const;

  int _root = 0;  // Semitones above C, as is the bass.
  int _bass = 0;
  std::vector<int> _intervals;  // Root, third, fifth, then any others.
};

}  // namespace pluck::bake
