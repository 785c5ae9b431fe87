#include "engine/render/draw_layer.h"

namespace pluck {

Camera* DrawLayer::GetCamera() const {
  if (_camera) return _camera.Get();
  const Node* parent = GetNode().Parent();
  const DrawLayer* outer = parent ? parent->GetComponentInParent<DrawLayer>() : nullptr;
  return outer ? outer->GetCamera() : nullptr;
}

}  // namespace pluck
