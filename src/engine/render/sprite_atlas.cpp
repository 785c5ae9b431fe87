/*
 * Loads the sprites that atlas.json lists and looks them up by name. The constructor fills the map
 * and no method changes it later, so the pointers that Find hands out hold as long as the atlas
 * does. Find answers null for an unknown name; Read reports it through the content entry that
 * named it, and GetSprite throws.
 */
#include "engine/render/sprite_atlas.h"

#include <fmt/format.h>

#include "engine/content/assets.h"
#include "engine/content/json.h"

namespace pluck {

SpriteAtlas::SpriteAtlas(const std::filesystem::path& bakedFolder) {
  const Json atlas = Json::Load(bakedFolder / "atlas.json");
  for (const auto& [name, entry] : atlas["sprites"].Members()) {
    const std::vector<Json> pixels = entry["pixels"].Items(2);
    // The map's size before the insertion is the index, which gives 0, 1, 2 in reading order. An
    // "opaque" entry counts by being present, whatever its value.
    Sprite sprite{.Name = name,
                  .Index = _sprites.size(),
                  .File = bakedFolder / "sprites" / fmt::format("{}.png", name),
                  .Pixels = {pixels[0].Int(1), pixels[1].Int(1)},
                  .Size = entry["size"].Vector2(),
                  .Opaque = entry.Find("opaque").has_value()};
    entry.Require(std::filesystem::exists(sprite.File), "a picture in the sprites folder");
    // Without this entry the borders keep their default.
    if (const auto slice = entry.Find("slice")) {
      const std::vector<Json> sides = slice->Items(4);
      sprite.Slice = {sides[0].Float(), sides[1].Float(), sides[2].Float(), sides[3].Float()};
    }
    _sprites.emplace(name, std::move(sprite));
  }
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : &found->second;
}

const Sprite& SpriteAtlas::Read(const Json& name) const {
  const Sprite* sprite = Find(name.Text());
  if (!sprite) name.Fail("the name of a sprite");
  return *sprite;
}

const Sprite& GetSprite(std::string_view name) {
  const Sprite* sprite = Assets::Current().Sprites.Find(name);
  if (!sprite) throw ContentError(fmt::format("There is no sprite named '{}'", name));
  return *sprite;
}

}  // namespace pluck
