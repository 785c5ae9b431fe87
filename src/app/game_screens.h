// Puts together the interface: its camera, its canvases, and every view and popup.
#pragma once

namespace pluck {

class Node;

void AddInterface(Node& root);

}  // namespace pluck
