/*
 * Finds which touch area a finger meets. At turns the pixel into a point on each area's plane,
 * drops the areas that miss it or are covered by a mask, group or layer above them, and keeps the
 * one drawn over the rest. The same conversion serves widgets that need a finger's position in
 * their own space. A single far point, kNowhere, stands for a failed conversion throughout.
 */
#include "engine/ui/touch_area.h"

#include <cmath>

#include "engine/base/instances.h"
#include "engine/render/draw_layer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"

namespace pluck {
namespace {

// Compared for equality, so code that fails to find a point must return exactly this value.
constexpr Vec2 kNowhere{1e9f, 1e9f};

const Camera* CameraOf(const Node& node) {
  const auto* layer = node.GetTaggedInParent<DrawLayer>();
  return layer ? layer->GetCamera() : nullptr;
}

// Where the pixel's ray meets the node's plane.
Vec2 LocalPoint(const Node& node, Vec2 screenPoint) {
  const Camera* camera = CameraOf(node);
  if (!camera) return kNowhere;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  const Mat4& world = node.WorldMatrix();
  // Solves position + x * X axis + y * Y axis = origin + t * direction for x, y and t, hence the
  // negated direction in the third column.
  const glm::mat3 system(Vec3(world[0]), Vec3(world[1]), -ray.Direction);
  // Fails for a ray that runs along the plane and for a node scaled to nothing, where the inverse
  // would be useless.
  if (!std::isnormal(glm::determinant(system))) return kNowhere;
  const Vec3 solution = glm::inverse(system) * (ray.Origin - node.Position());
  // z is t, the distance along the ray. At zero or below, the plane isn't in front of the ray's
  // origin.
  return solution.z > 0 ? Vec2(solution) : kNowhere;
}

template <class T>
const T* EnabledComponent(const Node& node) {
  const T* component = node.GetTagged<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

// A finger gets past every mask, group and layer above the node.
bool IsExposed(const Node& start, Vec2 screenPoint) {
  // Starts at the node itself, so its own group, mask or layer counts as well.
  for (const Node* node = &start; node; node = node->Parent()) {
    if (const auto* group = EnabledComponent<CanvasGroup>(*node); group && !group->BlocksRaycasts)
      return false;
    // Unlike a group or mask, which has no effect while disabled, a disabled layer stops the
    // finger.
    if (const auto* layer = node->GetTagged<DrawLayer>(); layer && !layer->IsEnabled()) return false;
    if (EnabledComponent<Mask>(*node) && !node->LocalRect().Contains(LocalPoint(*node, screenPoint)))
      return false;
  }
  return true;
}

// Each layer found on the way up overwrites the last, so the topmost one decides. Without a layer
// the order is 0.
int OutermostOrder(const Node& start) {
  int order = 0;
  for (const Node* node = &start; node; node = node->Parent()) {
    if (const auto* layer = node->GetTagged<DrawLayer>()) order = layer->Order;
  }
  return order;
}

// A descendant counts as later than its ancestor. Otherwise both nodes are followed up to the
// children of their nearest common ancestor, and the higher sibling index wins. Both must belong
// to one tree, or the climb runs past the root.
bool ComesLaterInTree(const Node& node, const Node& other) {
  if (node.IsInside(other)) return true;
  if (other.IsInside(node)) return false;
  const Node* branch = &node;
  while (!other.IsInside(*branch->Parent())) branch = branch->Parent();
  const Node* otherBranch = &other;
  while (otherBranch->Parent() != branch->Parent()) otherBranch = otherBranch->Parent();
  return branch->SiblingIndex() > otherBranch->SiblingIndex();
}

bool IsDrawnOver(const Node& node, const Node& other) {
  const int order = OutermostOrder(node), otherOrder = OutermostOrder(other);
  return order != otherOrder ? order > otherOrder : ComesLaterInTree(node, other);
}

}  // namespace

TouchArea::TouchArea() {
  Instances<TouchArea>::Add(*this);
}

TouchArea* TouchArea::At(Vec2 screenPoint) {
  TouchArea* top = nullptr;
  Instances<TouchArea>::ForEach([&](TouchArea& area) {
    if (!area.IsActiveAndEnabled()) return;
    const Vec2 local = area.ToLocal(screenPoint);
    // kNowhere is tested on its own because an override of Contains, such as a blocker with a
    // hole, might accept so distant a point.
    if (local == kNowhere || !area.Contains(local) || !IsExposed(area.GetNode(), screenPoint)) return;
    if (!top || IsDrawnOver(area.GetNode(), top->GetNode())) top = &area;
  });
  return top;
}

Vec2 TouchArea::ToLocal(const Node& node, Vec2 screenPoint) {
  return LocalPoint(node, screenPoint);
}

Vec2 TouchArea::ScreenCenter() const {
  const Node& node = GetNode();
  const Camera* camera = CameraOf(node);
  if (!camera) return kNowhere;
  return camera->WorldToScreenPoint(node.TransformPoint(Vec3(node.LocalRect().Center(), 0)));
}

bool TouchArea::Contains(Vec2 local) const {
  return GetNode().LocalRect().Contains(local);
}

// One enabled group that isn't interactable is enough to refuse, however far up it is, and a group
// further in can't allow it again.
bool TouchArea::GroupsAllowInteraction() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    if (const auto* group = EnabledComponent<CanvasGroup>(*node); group && !group->Interactable) return false;
  }
  return true;
}

}  // namespace pluck
