#include "engine/render/draw_list_builder.h"

#include "engine/content/assets.h"
#include "engine/render/draw_layer.h"

namespace pluck {

const DrawList& DrawListBuilder::Build() {
  const GlyphAtlas& glyphs = Assets::Current().Glyphs;
  const int generation = glyphs.Generation();
  PaintWorld();
  // The glyphs' page filled up on the way, and the letters drawn before that are no longer on it.
  if (glyphs.Generation() != generation) PaintWorld();
  return _painter.EndFrame();
}

void DrawListBuilder::PaintWorld() {
  _painter.BeginFrame();
  const Painter::Scope screen = _painter.CurrentScope();
  for (const DrawLayer* layer : _layers.Collect()) {
    PrepareWithAncestors(layer->GetNode());
    Paint(layer->GetNode());
    _painter.Restore(screen);
  }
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
