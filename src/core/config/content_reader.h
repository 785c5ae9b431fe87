// What a feature needs to read its configuration: its file, and whatever that refers to by name.
#pragma once

#include <string_view>

#include "core/config/game_configuration.h"
#include "engine/content/assets.h"
#include "engine/content/json.h"

namespace Vaskel {

struct ShapeBlueprint;

// Content is read before an engine runs, so a reader can't use GetSprite, Translate or a service. Every
// function throws ContentError for what isn't there.
class ContentReader {
 public:
  ContentReader(const Assets& assets, GameConfiguration& config) : _assets(assets), _config(config) {}

  // content/config/TOPIC.json.
  Json File(std::string_view topic) const;

  const Assets& GetAssets() const { return _assets; }
  // As far as it has been loaded.
  const GameConfiguration& Config() const { return _config; }

  // An economy item, a power-up or a booster.
  EconomySourceIntDataSO& Item(const Json& id) const;
  const ShapeBlueprint& Shape(const Json& name) const;

  // Fills in what every item has from its record, and makes the item known to Item.
  void AddItem(const std::shared_ptr<EconomySourceIntDataSO>& item, const Json& json);

 private:
  const Assets& _assets;
  GameConfiguration& _config;
};

}  // namespace Vaskel
