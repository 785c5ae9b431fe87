// Every baked sprite by name, and the pages that hold them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace pluck {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(const std::filesystem::path& bakedFolder);

  const Sprite* Find(std::string_view name) const;
  // The sprite that a content file names.
  const Sprite& Read(const Json& name) const;

  // PNG files with premultiplied alpha, all PageSize() pixels square.
  const std::vector<std::filesystem::path>& Pages() const { return _pages; }
  int PageSize() const { return _pageSize; }

 private:
  std::map<std::string, Sprite, std::less<>> _sprites;
  std::vector<std::filesystem::path> _pages;
  int _pageSize = 0;
};

}  // namespace pluck
