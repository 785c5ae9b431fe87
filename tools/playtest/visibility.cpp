/*
 * Projects a node's rectangle through the camera of the draw layer it belongs to, then climbs from
 * the node to the root, giving up at a faded group or at a mask that the rectangle misses. What
 * survives must still overlap the screen.
 */
#include "playtest/visibility.h"

#include "engine/render/draw_layer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"

namespace pluck {
namespace {

Rect ScreenRect(const Node& node, const Camera& camera) {
  const auto project = [&](Vec2 local) {
    return Vec2(camera.WorldToScreenPoint(node.TransformPoint({local, 0})));
  };
  // Mirroring can swap the corners, so they are sorted by component: (30, 5) and (10, 20) give
  // (10, 5) to (30, 20).
  const Vec2 a = project(node.LocalRect().Min), b = project(node.LocalRect().Max);
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

bool IsOnShow(const Node& node) {
  const auto* layer = node.GetComponentInParent<DrawLayer>();
  const Camera* camera = layer && layer->IsEnabled() ? layer->GetCamera() : nullptr;
  if (!camera || node.WorldScale().x * node.WorldScale().y == 0) return false;

  const Rect rect = ScreenRect(node, *camera);
  // The climb starts at the node itself, so its own group or mask counts too.
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* group = above->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && group->Alpha() <= 0) return false;
    const auto* mask = above->GetComponent<Mask>();
    if (mask && mask->IsEnabled() && !rect.Overlaps(ScreenRect(*above, *camera))) return false;
  }
  return rect.Overlaps({Vec2(0), Screen::Size()});
}

}  // namespace pluck
