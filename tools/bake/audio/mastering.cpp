/*
 * Brings rendered voices to one clip of known loudness, and tests a clip against limits in
 * decibels. Master levels each voice before it is mixed, then filters, trims and fades the mix,
 * and sets the loudness last because those steps change it.
 */
#include "mastering.h"

#include <fmt/format.h>

#include <algorithm>

#include "word.h"

namespace pluck::bake {
namespace {

constexpr double kSoundLufs = -16;
constexpr double kMusicLufs = -21;
constexpr double kRumbleHertz = 40;
constexpr double kTrimBelowPeakDb = -54;
constexpr Seconds kFadeIn{0.001};  // Short enough to keep a mallet's attack.
constexpr Seconds kLongestFadeOut{0.6};
constexpr double kFadeOutShare = 0.35;

constexpr double kSilentVoiceDb = -80;
constexpr double kSilentClipDb = -40;
constexpr double kCeilingDb = -1;  // Resampling on the way to the device can overshoot the samples.
constexpr double kClickDb = -50;

// A sound is judged by its loudest moment, since a long quiet tail would drag its average down.
double Loudness(const Waveform& waveform, ClipKind kind) {
  return kind == ClipKind::Music ? waveform.AverageLoudness() : waveform.LoudestMoment();
}

}  // namespace

Waveform Master(const Score& score, ClipKind kind, const std::function<Waveform(const Voice&)>& render) {
  Waveform mix;
  for (const Voice& voice : score.Voices) {
    Waveform track = render(voice);
    if (track.Peak() < GainOf(kSilentVoiceDb)) {
      FailAt(score.File, voice.Line, fmt::format("'{}' is silent: are its notes in range?", voice.Name));
    }
    if (voice.Cutoff) track.LowPass(*voice.Cutoff);
    track.FadeIn(voice.Swell);
    // Measured after the filter and the swell, so the gain makes up for what they took: a voice at
    // -30 with level -6 is raised by 24 dB.
    track.Amplify(GainOf(voice.Level - Loudness(track, kind)));
    mix.Add(track);
  }
  mix.HighPass(kRumbleHertz);
  mix.Trim(mix.Peak() * GainOf(kTrimBelowPeakDb));
  // Cut before the fade, so that the fade ends at the cut. A longer `Length` doesn't stretch the
  // clip.
  if (score.Length && *score.Length < mix.Length()) mix.Frames.resize(FramesIn(*score.Length));
  mix.FadeIn(kFadeIn);
  // A clip of 1 second fades for 0.35; from about 1.7 seconds on, the fade stays at 0.6.
  mix.FadeOut(std::min(mix.Length() * kFadeOutShare, kLongestFadeOut));

  const double target = (kind == ClipKind::Music ? kMusicLufs : kSoundLufs) + score.Level;
  mix.Amplify(GainOf(target - Loudness(mix, kind)));
  return mix;
}

std::optional<std::string> FindFlaw(const Waveform& clip) {
  const float peak = clip.Peak();
  if (peak < GainOf(kSilentClipDb)) return "the clip is silent";
  // Master aims at loudness, not at a peak, so one sharp voice can still pass the ceiling.
  if (peak > GainOf(kCeilingDb)) return "the clip clips: soften its sharpest voice or lower its level";
  if (Magnitude(clip.Frames.front()) > GainOf(kClickDb)) return "the clip starts with a click";
  if (Magnitude(clip.Frames.back()) > GainOf(kClickDb)) return "the clip ends with a click";
  return std::nullopt;
}

}  // namespace pluck::bake
