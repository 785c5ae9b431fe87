/*
 * Finds the camera that a layer draws through, asking outward from layer to layer, and opens the
 * layer in the painter before its node draws.
 */
#include "engine/render/draw_layer.h"

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace pluck {

Camera* DrawLayer::GetCamera() const {
  if (_camera) return _camera.Get();
  const Node* parent = GetNode().Parent();
  const DrawLayer* outer = parent ? parent->GetTaggedInParent<DrawLayer>() : nullptr;
  return outer ? outer->GetCamera() : nullptr;
}

void DrawLayer::OnPrepareDraw(Painter& painter) const {
  const bool inSpace = _camera && !dynamic_cast<const Canvas*>(this);
  // A null camera is passed on as it is: the painter then keeps the outer layer's view.
  painter.OpenLayer({.Camera = _camera.Get(), .CubesFirst = inSpace, .SharesCubePass = SharesCubePass});
}

}  // namespace pluck
