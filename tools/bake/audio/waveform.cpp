/*
 * Measures and edits stereo frames in place. Loudness is found by filtering a copy of the frames,
 * taking the power of overlapping windows and converting either the greatest or a gated mean to
 * LUFS. The pass filters run through the same second-order filter code as that weighting, and both
 * fades share one ramp that is walked forwards or backwards.
 */
#include "waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace pluck::bake {
namespace {

using std::numbers::pi;
using Frame = Waveform::Frame;

constexpr Seconds kMeterHop{0.01};
constexpr Seconds kMomentWindow{0.15};
constexpr Seconds kAverageWindow{0.4};
constexpr double kQuietShare = 0.1;  // Of the mean power.

// A second-order filter: B weighs the last three inputs and A the outputs.
struct Biquad {
  std::array<double, 3> B;
  std::array<double, 3> A;

  // `first` and `second` carry what past samples still add to the coming outputs, and start from
  // zero for each channel. Only `out` is divided by A[0], so the coefficients needn't be
  // normalized.
  void Apply(std::span<Frame> frames) const {
    for (int channel = 0; channel < kChannels; ++channel) {
      double first = 0;
      double second = 0;
      for (Frame& frame : frames) {
        // The offset keeps a dying tail out of the denormal numbers, which are very slow.
        const double in = frame[channel] + 1e-20;
        const double out = (B[0] * in + first) / A[0];
        first = B[1] * in - A[1] * out + second;
        second = B[2] * in - A[2] * out;
        frame[channel] = static_cast<float>(out);
      }
    }
  }
};

enum class Band { Low, High };

// `hertz` must lie below half the sample rate. For the low pass the B values add up to 2 - 2cos,
// as do the A values, so a constant signal passes unchanged; for the high pass the B values add up
// to 0, which removes it.
Biquad Butterworth(Band passed, double hertz) {
  const double angle = 2 * pi * hertz / kSampleRate;
  const double alpha = std::sin(angle) / std::numbers::sqrt2;
  const double middle = (passed == Band::Low ? 1 : -1) - std::cos(angle);
  return {{std::abs(middle) / 2, middle, std::abs(middle) / 2}, {1 + alpha, -2 * std::cos(angle), 1 - alpha}};
}

// The K-weighted power (ITU-R BS.1770) of a window that slides over the frames.
std::vector<double> WindowPowers(std::vector<Frame> frames, Seconds window) {
  // Filter coefficients hold for one sample rate only, so these must change along with
  // kSampleRate.
  constexpr Biquad kHeadShelf{{1.530841, -2.650980, 1.169079}, {1, -1.663655, 0.712595}};
  constexpr Biquad kLowCut{{1, -2, 1}, {1, -1.989170, 0.989199}};
  const size_t width = FramesIn(window);
  // Pads a short sound with silence, so that there is at least one window and the result is never
  // empty. A sound of 0.05 s is thus averaged over the whole 0.15 s of a moment.
  frames.resize(std::max(frames.size(), width));
  kHeadShelf.Apply(frames);
  kLowCut.Apply(frames);

  // Entry i is the energy of the first i frames, so each window costs one subtraction however wide
  // it is. The extra leading zero lets a window end at the last frame.
  std::vector<double> energyBefore{0};
  for (const auto& [left, right] : frames)
    energyBefore.push_back(energyBefore.back() + left * left + right * right);
  std::vector<double> powers;
  for (size_t start = 0; start + width <= frames.size(); start += FramesIn(kMeterHop)) {
    powers.push_back((energyBefore[start + width] - energyBefore[start]) / static_cast<double>(width));
  }
  return powers;
}

// A power of 1 gives -0.691 LUFS and 0.01 gives -20.691.
double Lufs(double power) {
  return -0.691 + 10 * std::log10(power);
}

double Mean(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

void Scale(Frame& frame, double gain) {
  for (float& sample : frame) sample *= static_cast<float>(gain);
}

// Raises `count` frames from silence along half a cosine.
void Ramp(auto frame, size_t count) {
  // With a count of 4 the gains are 0, 0.146, 0.5 and 0.854; the frame after them keeps its full
  // level. A count of 0 never reaches the division.
  for (size_t i = 0; i < count; ++i, ++frame) {
    Scale(*frame, (1 - std::cos(pi * static_cast<double>(i) / static_cast<double>(count))) / 2);
  }
}

}  // namespace

size_t FramesIn(Seconds time) {
  return std::lround(time.count() * kSampleRate);
}

double GainOf(double decibels) {
  return std::pow(10, decibels / 20);
}

float Magnitude(const Frame& frame) {
  return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

Seconds Waveform::Length() const {
  return Seconds(static_cast<double>(Frames.size()) / kSampleRate);
}

float Waveform::Peak() const {
  float peak = 0;
  for (const Frame& frame : Frames) peak = std::max(peak, Magnitude(frame));
  return peak;
}

double Waveform::LoudestMoment() const {
  return Lufs(std::ranges::max(WindowPowers(Frames, kMomentWindow)));
}

double Waveform::AverageLoudness() const {
  std::vector<double> powers = WindowPowers(Frames, kAverageWindow);
  // The limit is computed once, before anything is erased. Powers of 1, 1, 1 and 0.05 have a mean
  // of 0.7625, so only the last falls below 0.076. The greatest power is never below a tenth of
  // the mean, so something is left to average.
  std::erase_if(powers, [quiet = kQuietShare * Mean(powers)](double power) { return power < quiet; });
  return Lufs(Mean(powers));
}

void Waveform::Amplify(double gain) {
  for (Frame& frame : Frames) Scale(frame, gain);
}

// Both start at frame 0, and the frames added to the shorter one are silent. Sums aren't clipped,
// so the peak may pass 1.
void Waveform::Add(const Waveform& other) {
  Frames.resize(std::max(Frames.size(), other.Frames.size()));
  for (size_t i = 0; i < other.Frames.size(); ++i) {
    for (int channel = 0; channel < kChannels; ++channel) Frames[i][channel] += other.Frames[i][channel];
  }
}

void Waveform::LowPass(double hertz) {
  Butterworth(Band::Low, hertz).Apply(Frames);
}

void Waveform::HighPass(double hertz) {
  Butterworth(Band::High, hertz).Apply(Frames);
}

void Waveform::FadeIn(Seconds time) {
  Ramp(Frames.begin(), std::min(FramesIn(time), Frames.size()));
}

void Waveform::FadeOut(Seconds time) {
  // Walking backwards makes the last frame the silent one.
  Ramp(Frames.rbegin(), std::min(FramesIn(time), Frames.size()));
}

void Waveform::Trim(double threshold) {
  const auto audible = [threshold](const Frame& frame) { return Magnitude(frame) > threshold; };
  // base() points just past the last audible frame. If none is audible it is the beginning, so
  // everything is erased and the next line has nothing to do.
  Frames.erase(std::find_if(Frames.rbegin(), Frames.rend(), audible).base(), Frames.end());
  Frames.erase(Frames.begin(), std::ranges::find_if(Frames, audible));
}

}  // namespace pluck::bake
