/*
 * Loads the clips listed in the baked folder's audio.json, and finds them by the name that a
 * content value holds.
 */
#include "engine/audio/audio_clip.h"

#include "engine/content/json.h"

namespace pluck {

AudioCatalogue::AudioCatalogue(const std::filesystem::path& bakedFolder) {
  for (const auto& [name, entry] : Json::Load(bakedFolder / "audio.json")["clips"].Members()) {
    _clips[name] = {name, bakedFolder / entry["file"].Text(), entry["seconds"].Duration(),
                    entry["music"].Bool()};
  }
}

const AudioClip& AudioCatalogue::Read(const Json& name) const {
  const auto found = _clips.find(name.Text());
  // An unknown name is reported through the Json value that held it.
  if (found == _clips.end()) name.Fail("the name of a sound or a song");
  return found->second;
}

}  // namespace pluck
