// A sound or a song as its voices and their timed notes: what the notation means, ready to be played.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "instruments.h"

namespace pluck::bake {

using Seconds = std::chrono::duration<double>;

struct Note {
  Seconds Start{};
  Seconds End{};
  int Key = 0;       // MIDI: 60 is middle C.
  int Velocity = 0;  // 1 to 127.
  int Glide = 0;     // Semitones that the pitch has moved by the note's end.
};

// The widest glide, in semitones.
inline constexpr int kGlideRange = 24;

struct Voice {
  std::string Name;
  int Line = 0;  // Where the score declares it, for errors.
  Instrument Preset;
  double Level = 0;              // Measured loudness, in dB against the other voices.
  double Pan = 0;                // -1 is left, 1 is right.
  std::optional<double> Cutoff;  // Hz above which the voice is softened.
  Seconds Swell{};               // How long it takes to fade in.
  std::vector<Note> Notes;       // In order of start.
};

struct Score {
  std::string File;
  std::vector<Voice> Voices;
  double Reverb = 0.2;            // 0 is dry, 1 is a hall.
  double Level = 0;               // dB against the loudness that all clips of its kind share.
  std::optional<Seconds> Length;  // The clip has faded out by then.
};

}  // namespace pluck::bake
