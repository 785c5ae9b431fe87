/*
 * Runs synthetic 1 kHz tones through the loudness meter, the mastering step and the flaw finder.
 * The amplitude picks the case: faint, far above full scale, clipping or silent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bake/audio/mastering.h"

namespace pluck::bake {
namespace {

using testing::HasSubstr;
using testing::Optional;

// Half a second at 1 kHz that starts and ends at full swing.
Waveform Tone(double amplitude) {
  Waveform tone;
  for (int i = 0; i < kSampleRate / 2; ++i) {
    const auto sample =
        static_cast<float>(amplitude * std::cos(2 * std::numbers::pi * 1000 * i / kSampleRate));
    tone.Frames.push_back({sample, sample});
  }
  return tone;
}

Waveform Mastered(const Waveform& rendering) {
  // The callback ignores its voice, so the rendering handed in stands in for a synthesized one.
  return Master({.Voices = {{}}}, ClipKind::Sound, [&](const Voice&) { return rendering; });
}

TEST(AudioMastering, MetersAReferenceToneAtItsStandardLoudness) {
  EXPECT_NEAR(Tone(GainOf(-23)).AverageLoudness(), -23, 0.1);
}

TEST(AudioMastering, LoudAndFaintRenderingsComeOutAlikeAndClean) {
  Waveform late = Tone(0.002);
  // A second of silence goes first; the length of 0.5 s below shows that mastering cuts it off.
  late.Frames.insert(late.Frames.begin(), kSampleRate, {});
  const Waveform faint = Mastered(late);
  const Waveform loud = Mastered(Tone(3));
  EXPECT_NEAR(faint.Peak(), loud.Peak(), 0.005);
  EXPECT_NEAR(faint.Length().count(), 0.5, 0.001);
  EXPECT_EQ(FindFlaw(faint), std::nullopt);
  EXPECT_EQ(FindFlaw(loud), std::nullopt);
  EXPECT_THROW(Mastered(Tone(0)), std::runtime_error);
}

TEST(AudioMastering, FindsSilenceClippingAndClicks) {
  EXPECT_THAT(FindFlaw({}), Optional(HasSubstr("silent")));
  EXPECT_THAT(FindFlaw(Tone(1)), Optional(HasSubstr("clips")));
  // 0.3 stays clear of clipping, so the click at the start is what gets reported.
  Waveform tone = Tone(0.3);
  EXPECT_THAT(FindFlaw(tone), Optional(HasSubstr("starts with a click")));
  tone.FadeIn(Seconds(0.01));
  // With the start faded in, the end is still near full swing.
  EXPECT_THAT(FindFlaw(tone), Optional(HasSubstr("ends with a click")));
}

}  // namespace
}  // namespace pluck::bake
