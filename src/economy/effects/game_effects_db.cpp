/*
 * Turns lists of JSON effects into tables of pointers, in the order of the list. ReadEffects looks
 * up the maker for each entry's "type", builds the effect, adds it to the content and requires a
 * sound for it; both Read methods fill their table this way. The power-ups' table then moves the
 * extra slot out of its list.
 */
#include "economy/effects/game_effects_db.h"

#include <algorithm>

#include "core/audio/sound_catalogue.h"
#include "core/config/content_reader.h"

namespace Vaskel {
namespace {

std::vector<GameEffectSO*> ReadEffects(const Json& list, ContentReader& content, const EffectTypes& types) {
  std::vector<GameEffectSO*> effects;
  for (const Json& json : list.Items()) {
    const auto type = types.find(json["type"].Text());
    // Has to come before type->second, as an unknown type leaves the iterator at the end.
    json["type"].Require(type != types.end(), "the type of an effect");
    const std::shared_ptr<GameEffectSO> effect = type->second(json, content);
    content.AddItem(effect, json);
    json["id"].Require(content.Config().Sounds->GetGameEffectSound(*effect).has_value(),
                       "an id that has a sound in sounds.json");
    // The tables hold plain pointers and own nothing, so they are valid only as long as the
    // content's items live.
    effects.push_back(effect.get());
  }
  return effects;
}

}  // namespace

std::shared_ptr<GameEffectsDBScriptableObject> GameEffectsDBScriptableObject::Read(const Json& json,
                                                                                   ContentReader& content,
                                                                                   const EffectTypes& types) {
  auto table = std::make_shared<GameEffectsDBScriptableObject>();
  table->GameEffects = ReadEffects(json, content, types);
  return table;
}

GameEffectSO* GameEffectsDBScriptableObject::Find(std::string_view id) const {
  const auto found = std::ranges::find(GameEffects, id, &GameEffectSO::Id);
  return found == GameEffects.end() ? nullptr : *found;
}

std::shared_ptr<PowerUpsDBScriptableObject> PowerUpsDBScriptableObject::Read(const Json& json,
                                                                             ContentReader& content,
                                                                             const EffectTypes& types) {
  auto table = std::make_shared<PowerUpsDBScriptableObject>();
  table->GameEffects = ReadEffects(json, content, types);
  table->PowerUpExtraSlot = table->Find(PowerUpsIds::extra_slot);
  // From here on Find no longer returns the extra slot. If there is none, the pointer is null,
  // matches no entry, and nothing is erased.
  std::erase(table->GameEffects, table->PowerUpExtraSlot);
  return table;
}

std::vector<GameEffectSO*> PowerUpsDBScriptableObject::WithExtraSlot() const {
  std::vector<GameEffectSO*> all = GameEffects;
  if (PowerUpExtraSlot) all.push_back(PowerUpExtraSlot);
  return all;
}

}  // namespace Vaskel
