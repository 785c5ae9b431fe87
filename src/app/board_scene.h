// The step of the game scene that everything seen through the game's camera comes from.
#pragma once

namespace pluck {

class Node;

// The camera, the backdrop, the tray, the board, and the canvas for their effects.
void BuildBoard(Node& root);

}  // namespace pluck
