// Puts together the scene in which the whole game is played.
#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace Vaskel {
class GameConfiguration;
}

namespace pluck {

// Built in one step while the loading bar shows. Components come alive in the order in which they
// were added. `config` must outlive the engine.
std::vector<Scenes::BuildStep> GameSceneSteps(Vaskel::GameConfiguration& config);

}  // namespace pluck
