// Every baked sprite by name.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/render/sprite.h"

namespace pluck {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(const std::filesystem::path& bakedFolder);

  const Sprite* Find(std::string_view name) const;
  // The sprite that a content file names.
  const Sprite& Read(const Json& name) const;

 private:
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace pluck
