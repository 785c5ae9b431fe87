// Stereo audio in memory, with the measurements and edits that mixing needs.
#pragma once

#include <array>
#include <vector>

#include "score.h"

namespace pluck::bake {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

size_t FramesIn(Seconds time);

// The factor on amplitude of a change in dB.
double GainOf(double decibels);

struct Waveform {
  using Frame = std::array<float, kChannels>;

  std::vector<Frame> Frames;

  Seconds Length() const;
  float Peak() const;

  // Loudness is in LUFS, weighted as the ear hears. A sound counts by its loudest moment; a song by its
  // average, leaving out the stretches that are far quieter, so that a voice's rests don't count.
  double LoudestMoment() const;
  double AverageLoudness() const;

  void Amplify(double gain);
  void Add(const Waveform& other);
  void LowPass(double hertz);
  void HighPass(double hertz);
  void FadeIn(Seconds time);
  void FadeOut(Seconds time);

  // Drops the frames at both ends that stay below `threshold`.
  void Trim(double threshold);
};

// The size of a frame's larger sample.
float Magnitude(const Waveform::Frame& frame);

}  // namespace pluck::bake
