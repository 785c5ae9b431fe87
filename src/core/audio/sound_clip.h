// A clip with the volume at which it is played.
#pragma once

#include "core/namespaces.h"

namespace pluck {
class AudioCatalogue;
struct AudioClip;
class Json;
}  // namespace pluck

namespace Vaskel {

struct SoundClip {
  const AudioClip* Clip = nullptr;
  float Volume = 1;

  // Either a clip's name, or {"clip": "ui_tap", "volume": 0.5}.
  static SoundClip Read(const Json& json, const AudioCatalogue& clips);
};

// The sound with which a flying reward leaves or arrives.
enum class SoundID { None, Coin, Star, Gem, StarsPop, RewardMove, SwooshSlide, CoinsPop };

SoundID ReadSoundID(const Json& name);

}  // namespace Vaskel
