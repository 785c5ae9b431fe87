// The step of the game scene that everything seen through the game's camera comes from.
#pragma once

namespace pluck {

class Node;

// Narrow, so that the cubes at the back are hardly smaller than those in front. The shape preview looks
// through the same lens.
inline constexpr float kBoardFieldOfView = 22;

// The camera, the backdrop, the tray, the board, and the canvas for their effects.
void BuildBoard(Node& root);

}  // namespace pluck
