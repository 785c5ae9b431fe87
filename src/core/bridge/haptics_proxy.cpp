/*
 * Plays the game's vibrations through the device port, either as a pulse with its own amplitude
 * and frequency or as a ready-made preset. Both Play overloads ask CanVibrate first, so the
 * player's setting holds for every function here.
 */
#include "core/bridge/haptics_proxy.h"

#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"

namespace Vaskel::HapticsProxy {
namespace {

struct Pulse {
  float Amplitude, Frequency;
};

constexpr Pulse kLightTap{0.15f, 0.6f};
constexpr Pulse kLighterTap{0.05f, 0.5f};
constexpr Pulse kMerge{0.08f, 0.3f};

void Play(Pulse pulse) {
  if (CanVibrate()) Ports::Current().Device.PlayHapticEmphasis(pulse.Amplitude, pulse.Frequency);
}

void Play(HapticPreset preset) {
  if (CanVibrate()) Ports::Current().Device.PlayHapticPreset(preset);
}

}  // namespace

bool CanVibrate() {
  // Read anew at each call, so a changed setting takes effect with the next vibration.
  return Get<PlayerData>().HaptcisFlag.Value();
}

void PlayLightTap() {
  Play(kLightTap);
}

void PlayLighterTap() {
  Play(kLighterTap);
}

void PlayMerge() {
  Play(kMerge);
}

void PlayWin() {
  Play(HapticPreset::Success);
}

void PlayLose() {
  Play(HapticPreset::Failure);
}

}  // namespace Vaskel::HapticsProxy
