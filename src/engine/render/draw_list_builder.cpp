/*
 * Walks each outermost layer's tree and has its components paint into the draw list. At each node
 * the components first prepare the scope, then draw, then the children follow, and restoring the
 * scope closes whatever the node opened.
 */
#include "engine/render/draw_list_builder.h"

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/render/draw_layer.h"

namespace pluck {

const DrawList& DrawListBuilder::Build() {
  // A failed first pass is painted again from the start. If the second fails too, its list is
  // still returned, after the error.
  if (!PaintWorld() && !PaintWorld()) Log::Error("One frame shows more pictures than the texture holds");
  return _painter.EndFrame();
}

bool DrawListBuilder::PaintWorld() {
  TexturePages& pages = Assets::Current().Textures;
  const int generation = pages.Generation();
  _painter.BeginFrame(pages);
  const Painter::Scope screen = _painter.CurrentScope();
  for (const DrawLayer* layer : _layers.Collect()) {
    // The walk starts at the layer's node, so what the nodes above it pass down, such as a fade,
    // must be applied first.
    PrepareWithAncestors(layer->GetNode());
    Paint(layer->GetNode());
    _painter.Restore(screen);
  }
  return pages.Generation() == generation;
}

void DrawListBuilder::Paint(const Node& node) {
  const Painter::Scope outer = _painter.CurrentScope();
  PrepareWith(node);
  if (_painter.IsVisible()) {
    for (const auto& component : node.Components()) {
      if (component->IsActiveAndEnabled()) component->OnDraw(_painter);
    }
    for (const Node& child : node.Children()) {
      if (child.IsActiveSelf()) Paint(child);
    }
  }
  _painter.Restore(outer);
}

void DrawListBuilder::PrepareWith(const Node& node) {
  for (const auto& component : node.Components()) {
    if (component->IsActiveAndEnabled()) component->OnPrepareDraw(_painter);
  }
}

void DrawListBuilder::PrepareWithAncestors(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) PrepareWith(*above);
}

}  // namespace pluck
