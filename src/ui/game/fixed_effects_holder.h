// Holds the effects that are drawn over the board, and finds where a point of the world shows on its canvas.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
struct Prefab;
}

namespace Vaskel {

// Cubes hide whatever is flat in their own layer, so this lies on a canvas above it.
class FixedEffectsHolder : public Component {
 public:
  struct CanvasPosition {
    Vec3 Position;
    Node& Holder;
  };

  // `worldPosition` is seen through the same camera as the canvas, as the board and the tray are.
  CanvasPosition GetCanvasPosition(Vec3 worldPosition) const;
  // Shows a pooled effect, measured in canvas units, over that point.
  Node& SpawnEffect(const Prefab& effect, Vec3 worldPosition, Seconds lifetime) const;

 private:
  void OnCreate() override;
};

}  // namespace Vaskel
