// What of the scene a player can see.
#pragma once

#include "engine/scene/node.h"

namespace pluck {

// Like Node::Visit, but passes over whatever is switched off.
template <class Visitor>
void VisitActive(const Node& node, const Visitor& visit) {
  if (!node.IsActiveSelf()) return;
  visit(node);
  for (const Node& child : node.Children()) VisitActive(child, visit);
}

// Some of an active node's rectangle is on the screen, neither masked nor faded away. What is drawn over it
// is not considered.
bool IsOnShow(const Node& node);

}  // namespace pluck
