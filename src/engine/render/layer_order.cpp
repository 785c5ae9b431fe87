/*
 * Searches the active tree from the root and stops at the first layer on each branch.
 */
#include "engine/render/layer_order.h"

#include <algorithm>

#include "engine/render/draw_layer.h"
#include "engine/scene/world.h"

namespace pluck {

std::span<DrawLayer* const> LayerOrder::Collect() {
  _layers.clear();
  Search(World::Current().Root());
  return _layers;
}

void LayerOrder::Search(const Node& node) {
  if (!node.IsActiveSelf()) return;
  if (auto* layer = node.GetComponent<DrawLayer>()) {
    // The upper bound keeps equal orders in tree order: a second 0 goes after the first and before
    // a 1.
    if (layer->IsActiveAndEnabled())
      _layers.insert(std::ranges::upper_bound(_layers, layer->Order, {}, &DrawLayer::Order), layer);
    // Also reached for a disabled layer, so that nothing below it is collected.
    return;
  }
  for (const Node& child : node.Children()) Search(child);
}

}  // namespace pluck
