/*
 * Looks up score names in two constant tables, one giving a bank and program for an instrument and
 * one giving a key for a drum, with nullopt for a name that isn't there.
 */
#include "instruments.h"

#include "lookup.h"

namespace pluck::bake {

std::optional<Instrument> FindInstrument(std::string_view name) {
  // Each entry is a bank, then a program counted from zero. Entries may share a program and differ
  // by bank, as the guitar and the ukulele do. The table is built on the first call and then kept.
  static const NameTable<Instrument> kInstruments = {
      // Mallets and keys.
      {"electric_piano", {0, 4}},
      {"celesta", {0, 8}},
      {"glockenspiel", {0, 9}},
      {"music_box", {0, 10}},
      {"vibraphone", {0, 11}},
      {"marimba", {0, 12}},
      {"xylophone", {0, 13}},
      {"kalimba", {0, 108}},
      {"steel_drum", {0, 114}},
      // Plucked strings.
      {"guitar", {0, 24}},
      {"ukulele", {8, 24}},
      {"jazz_guitar", {0, 26}},
      {"bass", {0, 32}},
      {"pizzicato", {0, 45}},
      {"harp", {0, 46}},
      // Held notes.
      {"strings", {0, 49}},
      {"horns", {0, 60}},
      {"bassoon", {0, 70}},
      {"clarinet", {0, 71}},
      {"flute", {0, 73}},
      {"ocarina", {0, 79}},
      {"sine", {8, 80}},
      // Percussion and noise.
      {"timpani", {0, 47}},
      {"breath", {0, 121}},
      {"drums", {Instrument::kDrumBank, 0}},
      {"brushes", {Instrument::kDrumBank, 40}},
  };
  return Lookup(kInstruments, name);
}

// The keys make sense only for a voice whose preset is a drum kit; both kits share this table.
std::optional<int> FindDrum(std::string_view name) {
  static const NameTable<int> kDrums = {
      {"kick", 36},   {"rim", 37},       {"snare", 38},      {"hat", 42},      {"pedal", 44},
      {"cymbal", 49}, {"ride", 51},      {"tambourine", 54}, {"bongo", 60},    {"low_bongo", 61},
      {"slap", 62},   {"conga", 63},     {"low_conga", 64},  {"cabasa", 69},   {"claves", 75},
      {"block", 76},  {"low_block", 77}, {"tick", 80},       {"triangle", 81}, {"shaker", 82},
      {"sleigh", 83}, {"chimes", 84},    {"castanets", 85},
  };
  return Lookup(kDrums, name);
}

}  // namespace pluck::bake
