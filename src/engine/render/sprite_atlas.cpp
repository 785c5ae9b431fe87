#include "engine/render/sprite_atlas.h"

#include <fmt/format.h>

#include "engine/content/assets.h"
#include "engine/content/json.h"

namespace pluck {

SpriteAtlas::SpriteAtlas(const std::filesystem::path& bakedFolder) {
  const Json atlas = Json::Load(bakedFolder / "atlas.json");
  _pageSize = atlas["pageSize"].Int(1);
  for (const Json& page : atlas["pages"].Items(1)) {
    _pages.push_back(bakedFolder / page.Text());
    page.Require(std::filesystem::exists(_pages.back()), "a file beside this one");
  }
  for (const auto& [name, entry] : atlas["sprites"].Members()) {
    const std::vector<Json> rect = entry["rect"].Items(4);
    const Vec2 corner(rect[0].Float(), rect[1].Float());
    const Vec2 extent(rect[2].Float(), rect[3].Float());
    const auto pageSize = static_cast<float>(_pageSize);
    Sprite sprite{.Name = name,
                  .Page = entry["page"].Int(0, static_cast<int>(_pages.size()) - 1),
                  .Uv = {corner / pageSize, (corner + extent) / pageSize},
                  .Size = entry["size"].Vector2(),
                  .Opaque = entry.Find("opaque").has_value()};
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
