// A clip with the volume at which it is played.
#pragma once

#include "core/namespaces.h"

namespace pluck {
struct AudioClip;
}

namespace Vaskel {

struct SoundClip {
  const AudioClip* Clip = nullptr;
  float Volume = 1;
};

// The sound with which a flying reward leaves or arrives.
enum class SoundID { None, Coin, Star, Gem, StarsPop, RewardMove, SwooshSlide, CoinsPop };

}  // namespace Vaskel
