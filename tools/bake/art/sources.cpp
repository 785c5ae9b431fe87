/*
 * Walks the art folder and turns its palettes, emoji lists, SVG drawings and symbol table into one
 * list of sprites. Sprites taken straight from the emoji font get their pixels here, while those
 * from SVG carry finished text to be rendered later. Palettes are loaded before the drawings that
 * name them, and skins before the symbols, which are made once for each skin. Sorting the list by
 * name puts duplicates side by side, where they are found and rejected.
 */
#include "sources.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "emoji_font.h"
#include "files.h"
#include "svg_template.h"

namespace pluck::art {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kWhiteSize = 8;
// The variant of this name is baked without a suffix.
constexpr std::string_view kDefaultVariant = "default";

class Collector {
 public:
  Collector(fs::path folder, EmojiFont& emojiFont) : _folder(std::move(folder)), _emojiFont(emojiFont) {}

  // Can be called just on a collector that is about to go, since it moves the sprites out.
  std::vector<Sprite> Collect() && {
    // This sprite has no file, so the art folder stands as its source.
    AddImage("white", _folder, Image(kWhiteSize, kWhiteSize, {255, 255, 255, 255}));
    for (const fs::path& file : FilesBelow(_folder / "palettes", ".json")) {
      _palettes[file.stem()] = Blaming(file, [&] { return Json::parse(ReadFile(file)).get<Variants>(); });
    }
    for (const fs::path& file : FilesBelow(_folder / "emoji", ".json"))
      Blaming(file, [&] { AddEmoji(file); });
    for (const fs::path& file : FilesBelow(_folder, ".svg")) {
      // An SVG directly in the skins folder makes no sprite by itself. One in a folder further
      // down counts as a drawing.
      Blaming(file, [&] { file.parent_path() == _folder / "skins" ? LoadSkin(file) : AddDrawing(file); });
    }
    if (const fs::path file = _folder / "symbols.json"; fs::exists(file))
      Blaming(file, [&] { AddSymbols(file); });
    return std::move(_sprites);
  }

 private:
  void AddImage(std::string name, fs::path source, Image image) {
    _sprites.push_back({.Name = std::move(name),
                        .Source = std::move(source),
                        .Size = {static_cast<double>(image.Width()), static_cast<double>(image.Height())},
                        .Pixels = std::move(image)});
  }

  void AddEmoji(const fs::path& file) {
    for (const auto& [name, emoji] : Json::parse(ReadFile(file)).get<std::map<std::string, std::string>>()) {
      AddImage(name, file, _emojiFont.Draw(emoji));
    }
  }

  void AddDrawing(const fs::path& file) {
    const SvgTemplate drawing(file, _folder / "parts");
    const std::string name = file.lexically_relative(_folder).replace_extension().generic_string();
    for (const auto& [variant, values] : drawing.ListVariants(_palettes)) {
      // For ui/button.svg, the variant "green" gives "ui/button_green", and "default" or a
      // nameless variant gives "ui/button".
      const std::string suffix = variant.empty() || variant == kDefaultVariant ? "" : "_" + variant;
      _sprites.push_back(drawing.Instantiate(name + suffix, values, _emojiFont));
    }
  }

  void LoadSkin(const fs::path& file) { _skins.try_emplace(file.stem(), file, _folder / "parts"); }

  void AddSymbols(const fs::path& file) {
    const Json groups = Json::parse(ReadFile(file));
    // The groups merely divide the table and leave no trace in the names.
    for (const Json& group : groups) {
      for (const auto& [id, emoji] : group.get<std::map<std::string, std::string>>()) {
        const std::string prefix = "symbols/" + id + "_";
        for (const auto& [skin, drawing] : _skins) {
          // The id "cherry" in the skin "gold" becomes "symbols/cherry_gold", with the emoji as
          // the value of the skin's ${picture}.
          _sprites.push_back(drawing.Instantiate(prefix + skin, {{"picture", emoji}}, _emojiFont));
        }
      }
    }
  }

  fs::path _folder;
  EmojiFont& _emojiFont;
  Palettes _palettes;
  std::map<std::string, SvgTemplate> _skins;
  std::vector<Sprite> _sprites;
};

}  // namespace

std::vector<Sprite> CollectSprites(const fs::path& artFolder, EmojiFont& emojiFont) {
  if (!fs::is_directory(artFolder)) throw std::runtime_error(artFolder.string() + ": no such folder");
  std::vector<Sprite> sprites = Collector(artFolder, emojiFont).Collect();
  std::ranges::sort(sprites, {}, &Sprite::Name);
  // The name decides the output file, so two equal ones would write to the same place. The search
  // returns the first of the pair, and twin[1] is the second.
  if (const auto twin = std::ranges::adjacent_find(sprites, {}, &Sprite::Name); twin != sprites.end()) {
    throw std::runtime_error(twin[1].Source.string() + ": " + twin->Name + " is also made by " +
                             twin->Source.string());
  }
  return sprites;
}

}  // namespace pluck::art
