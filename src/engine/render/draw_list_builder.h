// Turns the running engine's world into a draw list.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/layer_order.h"
#include "engine/render/painter.h"

namespace pluck {

// Keep one from frame to frame: it reuses its memory. It holds nothing of an engine, so it may outlive one.
class DrawListBuilder {
 public:
  // Call it after Engine::RunFrame. The list is good until the next call.
  const DrawList& Build();

 private:
  // False when the texture filled up on the way: what was painted before that is no longer in it.
  bool PaintWorld();
  void Paint(const Node& node);
  void PrepareWith(const Node& node);
  void PrepareWithAncestors(const Node& node);

  LayerOrder _layers;
  Painter _painter;
};

}  // namespace pluck
