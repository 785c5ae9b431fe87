// The level manager and its overlays, as a step of the game scene.
#pragma once

namespace pluck {

class Node;

// After the services and the interface.
void AddLevelFlow(Node& root);

}  // namespace pluck
