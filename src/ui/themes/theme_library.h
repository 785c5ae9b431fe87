// Every theme of content/themes.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "ui/themes/theme.h"

namespace pluck {
class SpriteAtlas;
}

namespace Vaskel {

class GameConfiguration;

class ThemeLibrary {
 public:
  // Throws ContentError for a theme that lacks a key of its kind, or has any other.
  ThemeLibrary(const std::filesystem::path& folder, const SpriteAtlas& sprites);

  // By its file's name without the ending. Null for none.
  const ThemeAssetsCollectionScriptableObject* Find(std::string_view name) const;
  // The theme that a content file names.
  const ThemeAssetsCollectionScriptableObject& Read(const Json& name) const;

 private:
  std::map<std::string, ThemeAssetsCollectionScriptableObject, std::less<>> _themes;
};

// Gives the configuration its library and the three level themes.
void LoadThemes(GameConfiguration& configuration, const std::filesystem::path& folder,
                const SpriteAtlas& sprites);

}  // namespace Vaskel
