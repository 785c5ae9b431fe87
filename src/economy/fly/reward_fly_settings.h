// How rewards fly into a counter, and the tunings that the counters share.
#pragma once

#include "core/audio/sound_clip.h"
#include "engine/base/math.h"
#include "engine/base/time.h"

namespace Vaskel {

enum class TextAnimateMode {
  // The number counts once, from the first arrival.
  Linear,
  // The number steps at each arrival.
  ByFraction,
};

// Distances are world units; the canvas is ten of them high.
struct RewardFlySettingsScriptableObject {
  // The size to which an icon pops before it settles.
  float ScaleMultiplier = 1.3f;
  Seconds TimeOffset = 0s;
  // One turn about the up axis over the whole flight.
  bool Rotate = false;
  // Two quick turns early in the hover.
  bool Flick = false;
  Seconds DespawnLater = 0.5s;
  bool EndScaleTo0 = false;

  // The icon drifts away from its source before it flies.
  bool DoHoverDisplacement = false;
  Seconds TimeHoverDelay = 0s;
  // Scales the drift and the bend of the path.
  float DisplaceMultiplier = 0.2f;
  Vec3 DisplaceMins{-2, -2, 0};
  Vec3 DisplaceMaxs{2, 1.5f, 0};

  Seconds FractionDelay = 0.01s;
  int MaxFractions = 15;
  Seconds MoveInterval = 0.9s;

  bool DoTextFrameJump = false;
  TextAnimateMode LabelAnimateMode = TextAnimateMode::ByFraction;
  float IconBounce = 0.3f;
  Seconds IconBounceDuration = 0.1s;

  SoundID StartMoveSoundId = SoundID::None;
  SoundID PopSoundId = SoundID::None;
};

namespace FlySettings {

// One icon, straight into its counter.
inline const RewardFlySettingsScriptableObject kDefault{
    .DespawnLater = 0s, .EndScaleTo0 = true, .MoveInterval = 0.7s, .IconBounceDuration = 0.2s};

// A handful that bursts out, glints and streams in.
inline const RewardFlySettingsScriptableObject kCoins{.Flick = true,
                                                      .DespawnLater = 0s,
                                                      .EndScaleTo0 = true,
                                                      .DoHoverDisplacement = true,
                                                      .TimeHoverDelay = 0.2s,
                                                      .DisplaceMultiplier = 0.4f,
                                                      .FractionDelay = 0.025s,
                                                      .MaxFractions = 12,
                                                      .MoveInterval = 0.5s,
                                                      .IconBounceDuration = 0.15s,
                                                      .PopSoundId = SoundID::CoinsPop};

// A few large ones, each of which is seen to count: stars, power-ups, road items.
inline const RewardFlySettingsScriptableObject kItems{.ScaleMultiplier = 1.5f,
                                                      .DespawnLater = 0s,
                                                      .EndScaleTo0 = true,
                                                      .DoHoverDisplacement = true,
                                                      .TimeHoverDelay = 0.15s,
                                                      .DisplaceMultiplier = 0.35f,
                                                      .FractionDelay = 0.08s,
                                                      .MaxFractions = 6,
                                                      .MoveInterval = 0.55s,
                                                      .DoTextFrameJump = true,
                                                      .IconBounceDuration = 0.15s,
                                                      .PopSoundId = SoundID::StarsPop};

// The stopwatch that rises out of a merge of time cubes.
inline const RewardFlySettingsScriptableObject kTimeCubes{.ScaleMultiplier = 1.6f,
                                                          .DespawnLater = 0s,
                                                          .EndScaleTo0 = true,
                                                          .DoHoverDisplacement = true,
                                                          .TimeHoverDelay = 0.15s,
                                                          .DisplaceMultiplier = 0.5f,
                                                          .DisplaceMins = {-0.3f, 1.6f, 0},
                                                          .DisplaceMaxs = {0.3f, 2, 0},
                                                          .MoveInterval = 0.6s,
                                                          .IconBounce = 0.45f,
                                                          .IconBounceDuration = 0.3s};

}  // namespace FlySettings

}  // namespace Vaskel
