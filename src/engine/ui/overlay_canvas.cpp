#include "engine/ui/overlay_canvas.h"

#include "engine/ui/canvas.h"

namespace pluck {

Node& AddOverlayCanvas(Node& parent, int order) {
  // Nothing on it has depth, so any view will do.
  constexpr float kFieldOfView = 30;
  constexpr float kPlaneDistance = 20;
  auto& camera = parent.AddChild<Camera>("Camera", {}, kFieldOfView);
  return parent.AddChild<Canvas>("Canvas", {}, camera, order, kPlaneDistance).GetNode();
}

}  // namespace pluck
