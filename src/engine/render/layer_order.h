// The outermost layers of the world, in the order in which they are drawn. Touches go the other way.
#pragma once

#include <span>
#include <vector>

namespace pluck {

class DrawLayer;
class Node;

class LayerOrder {
 public:
  // Those that are active and enabled, by rising Order and then by their place in the tree. The list is good
  // until the next call, which reuses its memory.
  std::span<DrawLayer* const> Collect();

 private:
  void Search(const Node& node);

  std::vector<DrawLayer*> _layers;
};

}  // namespace pluck
