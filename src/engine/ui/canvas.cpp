#include "engine/ui/canvas.h"

#include "engine/render/screen.h"

namespace pluck {

void Canvas::SetPlaneDistance(float distance) {
  _planeDistance = distance;
  _fittedSize = Vec2(0);
  Fit();
}

// Moving the node makes every widget work out its place again, so it is done only when something changed.
void Canvas::Fit() {
  const Camera* camera = GetCamera();
  if (!camera) return;
  const Vec2 size = Screen::CanvasSize();
  if (size == _fittedSize && camera->GetNode().WorldMatrix() == _fittedView) return;
  _fittedSize = size;
  _fittedView = camera->GetNode().WorldMatrix();
  GetNode()
      .SetSize(size)
      .SetLocalScale(camera->ViewSizeAt(_planeDistance).y / size.y)
      .SetPosition(camera->ViewportToWorldPoint(Anchor::Center, _planeDistance))
      .SetRotation(camera->GetNode().Rotation());
}

}  // namespace pluck
