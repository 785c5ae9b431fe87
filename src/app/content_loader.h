// Reads and checks all of the game's content.
#pragma once

#include <memory>

#include "core/config/game_configuration.h"

namespace pluck {

class Assets;

// Needs no engine, and touches no saved data. The result holds the state of one launch, and must outlive
// that launch's engine. Throws ContentError.
std::unique_ptr<Vaskel::GameConfiguration> LoadGameConfiguration(const Assets& assets);

}  // namespace pluck
