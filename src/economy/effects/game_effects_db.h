// The tables of the power-ups and of the boosters. The effects themselves are among the configuration's
// items.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/effects/game_effect.h"

namespace Vaskel {

// The class that each "type" of content/config/effects.json stands for: {"Undo", MakeEffect<PowerUpUndoSO>}.
using EffectTypes =
    std::map<std::string, std::shared_ptr<GameEffectSO> (*)(const Json&, const ContentReader&)>;

template <class Effect>
std::shared_ptr<GameEffectSO> MakeEffect(const Json& json, const ContentReader& content) {
  return std::make_shared<Effect>(json, content);
}

class GameEffectsDBScriptableObject {
 public:
  // In the order in which they are shown.
  std::vector<GameEffectSO*> GameEffects;

  // From a list of effects.
  static std::shared_ptr<GameEffectsDBScriptableObject> Read(const Json& json, ContentReader& content,
                                                             const EffectTypes& types);

  // Null for an unknown id.
  GameEffectSO* Find(std::string_view id) const;
};

class PowerUpsDBScriptableObject : public GameEffectsDBScriptableObject {
 public:
  // Not among GameEffects: its button is on the tray. Null when the content has none.
  GameEffectSO* PowerUpExtraSlot = nullptr;

  // From a list of effects, of which the one with the id "extra_slot" is set apart.
  static std::shared_ptr<PowerUpsDBScriptableObject> Read(const Json& json, ContentReader& content,
                                                          const EffectTypes& types);

  // GameEffects, and then the extra slot.
  std::vector<GameEffectSO*> WithExtraSlot() const;
};

}  // namespace Vaskel
