/*
 * Turns JSON into clips with a volume, and names into sound ids.
 */
#include "core/audio/sound_clip.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/json.h"

namespace Vaskel {

SoundClip SoundClip::Read(const Json& json, const AudioCatalogue& clips) {
  // The short form, a bare name, keeps the default volume of 1. Clip is only a pointer to the
  // entry in the audio catalogue, which therefore has to outlive every SoundClip read from it.
  if (!json.IsObject()) return {.Clip = &clips.Read(json)};
  json.Only({"clip", "volume"});
  return {.Clip = &clips.Read(json["clip"]), .Volume = json["volume"].Float(0, 1)};
}

SoundID ReadSoundID(const Json& name) {
  // A value added to SoundID can't be named in the content until it has a row here.
  return name.OneOf<SoundID>({{"None", SoundID::None},
                              {"Coin", SoundID::Coin},
                              {"Star", SoundID::Star},
                              {"Gem", SoundID::Gem},
                              {"StarsPop", SoundID::StarsPop},
                              {"RewardMove", SoundID::RewardMove},
                              {"SwooshSlide", SoundID::SwooshSlide},
                              {"CoinsPop", SoundID::CoinsPop}});
}

}  // namespace Vaskel
