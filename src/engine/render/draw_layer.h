// Says through which camera, and when, the nodes below are drawn.
#pragma once

#include "engine/render/camera.h"

namespace pluck {

// Only what lies below a layer is drawn or touched. Outermost layers are drawn by rising Order. Within a
// layer, flat things are drawn in the order of the tree, and all its cubes in one depth-tested pass: after
// the flat things on a canvas, before them in a layer that has a camera of its own and is no canvas. A layer
// inside another is drawn in its place in the tree: that is how a popup shows cubes of its own.
class DrawLayer : public Component {
 public:
  static constexpr ComponentTag kTag = ComponentTag::Layer;
  ComponentTag Tag() const override { return kTag; }

  // A layer without a camera uses that of the layer round it.
  explicit DrawLayer(Handle<Camera> camera = nullptr, int order = 0)
      : Order(order), _camera(std::move(camera)) {}

  Camera* GetCamera() const;

  int Order;
  // Leaves this layer's cubes to the pass of the next outermost layer, which must have the same camera.
  // Cubes can then fly between the two and still hide each other properly.
  bool SharesCubePass = false;

 private:
  void OnPrepareDraw(Painter& painter) const override;

  Handle<Camera> _camera;
};

}  // namespace pluck
