// The baked sounds and songs.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/time.h"

namespace pluck {

class Json;

// Clips belong to the assets and outlive every engine, so a plain pointer to one is always good.
struct AudioClip {
  std::string Name;
  std::filesystem::path File;
  Seconds Length{};
  // A song is streamed, and only one plays at a time.
  bool IsMusic = false;
};

class AudioCatalogue {
 public:
  using Clips = std::map<std::string, AudioClip, std::less<>>;

  explicit AudioCatalogue(const std::filesystem::path& bakedFolder);

  const Clips& All() const { return _clips; }
  // The clip that a content file names.
  const AudioClip& Read(const Json& name) const;

 private:
  Clips _clips;
};

}  // namespace pluck
