// An SVG file with the additions that docs/art.md describes: root attributes, parts, placeholders and emoji.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "sprite.h"

namespace pluck::art {

class EmojiFont;

using Placeholders = std::map<std::string, std::string>;
// Placeholder values by the name of the variant.
using Variants = std::map<std::string, Placeholders>;
using Palettes = std::map<std::string, Variants>;

class SvgTemplate {
 public:
  SvgTemplate(std::filesystem::path file, const std::filesystem::path& partsFolder);

  // A file that declares no variants has one, without a name.
  Variants ListVariants(const Palettes& palettes) const;

  // The sprite with its SVG complete, yet to be rendered.
  Sprite Instantiate(std::string name, const Placeholders& values, EmojiFont& emojiFont) const;

 private:
  std::optional<std::string> Attribute(const std::string& name) const;

  std::filesystem::path _file;
  std::string _text;
  std::string _rootTag;
};

}  // namespace pluck::art
