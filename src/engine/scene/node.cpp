/*
 * Keeps the tree of nodes, with world matrices and rectangles that are worked out only when read.
 * The transform setters store local values and mark the node and everything below it stale; the
 * next read calls Resolve, which brings the parents up to date first. SetParent and SetActive both
 * end in UpdateActivity, which settles the flags of the whole subtree before the World refreshes
 * the components affected. Destroy only schedules, while Attach runs a component's OnBuild within
 * the World's Build.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/world.h"
#include "engine/task/task.h"

namespace pluck {
namespace {

Task<> DestroyLater(Node& node, Seconds delay) {
  co_await Delay(delay);
  node.Destroy();
}

// Under a parent that is scaled to nothing, no local scale is better than the present one.
float ScaleWithin(float world, float parent, float present) {
  return parent == 0 ? present : world / parent;
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string name, const Placement& placement) {
  Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(name)));
  // The flag is copied without UpdateActivity, as a new node has no components to tell. The layer
  // is copied once and doesn't follow later changes to the parent's.
  child._parent = this;
  child._layer = _layer;
  child._activeInHierarchy = _activeInHierarchy;
  return child.Place(placement);
}

void Node::SetParent(Node& parent, Keep keep) {
  if (&parent == _parent) return;
  if (parent.IsInside(*this)) throw std::logic_error("Node '" + _name + "' can't be put inside itself");
  // Read before the move, because all three depend on the present parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  parent._children.push_back(Detach());
  _parent = &parent;
  Invalidate();
  // The scale comes first, by division: a world scale of 2 under a parent of scale 4 becomes 0.5.
  // Writing _scale directly is enough, since the node has just been marked stale. Anchors and
  // stored size stay as they are, so a stretched node takes its size from the new parent.
  if (keep == Keep::World) {
    const Vec3 parentScale = parent.WorldScale();
    for (int axis = 0; axis < 3; ++axis)
      _scale[axis] = ScaleWithin(scale[axis], parentScale[axis], _scale[axis]);
    SetPosition(position);
    SetRotation(rotation);
  }
  UpdateActivity();
}

// Hands over ownership, so the caller must put the node into a list again or it is deleted. Needs
// a parent, as do the sibling methods.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

Node* Node::Find(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::size_t Node::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                                  siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index) {
  // Kept here because Detach clears _parent.
  Node& parent = *_parent;
  std::unique_ptr<Node> self = Detach();
  // The index counts the siblings without this node: of A, B, C, moving A to 1 gives B, A, C.
  // Anything larger means last, which SetAsLastSibling relies on when it passes 3 and gets 2.
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, parent._children.size()));
  parent._children.insert(parent._children.begin() + place, std::move(self));
  _parent = &parent;
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(_parent->_children.size());
}

Node& Node::SetActive(bool active) {
  _activeSelf = active;
  UpdateActivity();
  return *this;
}

// The flags change first and the hooks run afterwards, since a hook may change the tree.
void Node::UpdateActivity() {
  World& world = World::Current();
  std::vector<Handle<Component>>& affected = world.ActivityChanges();
  const auto first = static_cast<std::ptrdiff_t>(affected.size());
  // A hook may switch another node, which adds to the list and takes its own off again before it returns.
  const struct TakeOff {
    std::vector<Handle<Component>>& List;
    std::ptrdiff_t From;
    ~TakeOff() { List.erase(List.begin() + From, List.end()); }
  } takeOff{affected, first};
  PropagateActivity(affected);
  // By index, since a nested call may make the list grow and move its storage.
  for (auto index = first; index < std::ssize(affected); ++index) {
    if (Component* component = affected[static_cast<std::size_t>(index)].Get()) world.Refresh(*component);
  }
}

void Node::PropagateActivity(std::vector<Handle<Component>>& affected) {
  const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  // Where the flag stays as it was, nothing below can change either. So switching a parent on
  // doesn't reach below a child that is itself switched off.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) affected.emplace_back(*component);
  for (const auto& child : _children) child->PropagateActivity(affected);
}

void Node::Destroy() {
  // The flag makes a second call do nothing, so a node is scheduled once.
  if (!std::exchange(_destroyPending, true)) World::Current().ScheduleDestruction(*this);
}

void Node::DestroyAfter(Seconds delay) {
  DestroyLater(*this, delay);
}

void Node::ExpireAll() {
  Expire();
  for (const auto& component : _components) component->Expire();
  for (const auto& child : _children) child->ExpireAll();
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  // The node and its tag are set before OnBuild, which may use GetNode or make children that
  // search upwards for this component. The reference outlasts any growth of the list, because the
  // list holds pointers.
  added._node = this;
  _tags |= static_cast<std::uint8_t>(added.Tag());
  World& world = World::Current();
  world.Build([&] {
    world.Refresh(added);
    added.OnBuild();
  });
}

Node& Node::SetLocalPosition(Vec3 position) {
  // Stored from the anchor: with the anchor at -500, a local position of 30 is kept as 530.
  _offset = position - Vec3(AnchorPoint(), 0);
  return Invalidate();
}

Node& Node::SetLocalRotation(Quat rotation) {
  _rotation = glm::normalize(rotation);
  return Invalidate();
}

Node& Node::SetLocalScale(Vec3 scale) {
  _scale = scale;
  return Invalidate();
}

Node& Node::SetPosition(Vec3 position) {
  return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
  return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Node& Node::SetRotation(Quat rotation) {
  return SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
  return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
  const Quat turn = AngleAxis(degrees, worldAxis);
  // The world position is turned about the point, and the node's own rotation is turned by the
  // same amount, so it keeps its side to the point.
  SetPosition(worldPoint + turn * (Position() - worldPoint));
  SetRotation(turn * Rotation());
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 basis(WorldMatrix());
  // A single axis scaled to 0 makes the determinant 0, and the inverse would then divide by it.
  // Subnormal, infinite and NaN determinants are turned away too.
  if (!std::isnormal(glm::determinant(basis))) return Vec3(0);
  return glm::inverse(basis) * (world - Position());
}

Node& Node::Place(const Placement& placement) {
  _anchorMin = placement.AnchorMin;
  _anchorMax = placement.AnchorMax;
  _pivot = placement.Pivot;
  _size = placement.Size;
  return SetAnchoredPosition(placement.Position);
}

Node& Node::SetAnchoredPosition(Vec2 position) {
  _offset = Vec3(position, _offset.z);
  return Invalidate();
}

Node& Node::SetSize(Vec2 size) {
  // Only the difference from the anchors' span is kept. In a parent 1000 wide with anchors at 0
  // and 1, a width of 900 is stored as -100; if the parent grows to 1200, the node becomes 1100
  // wide.
  _size = size - AnchorSpan();
  return Invalidate();
}

Vec2 Node::AnchorPoint() const {
  if (!_parent) return Vec2(0);
  const Rect& frame = _parent->LocalRect();
  // In the parent's space, whose origin is its pivot. For a centred parent 1000 wide, anchors both
  // at 0 give -500; anchors at 0 and 1 with a pivot of 0.5 give 0.
  return frame.Min + frame.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec2 Node::AnchorSpan() const {
  return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(0);
}

Node& Node::Invalidate() {
  // Below a stale node all are stale already, so several setters in a row walk the subtree once.
  // Resolve must keep that rule.
  if (!std::exchange(_stale, true)) {
    for (const auto& child : _children) child->Invalidate();
  }
  return *this;
}

void Node::Resolve() const {
  // Asking for the parent's size resolves the parent first, so a node never becomes fresh under a
  // stale one.
  const Vec2 size = AnchorSpan() + _size;
  // The pivot is the origin: a width of 200 with a pivot of 0.25 reaches from -50 to 150.
  _rect = {-size * _pivot, size * (1.0f - _pivot)};
  const glm::mat3 basis = glm::mat3_cast(_rotation);
  // Scaling the columns of the rotation applies scale first, then rotation, then the move.
  const Mat4 local(Vec4(basis[0] * _scale.x, 0), Vec4(basis[1] * _scale.y, 0), Vec4(basis[2] * _scale.z, 0),
                   Vec4(LocalPosition(), 1));
  _world = _parent ? _parent->WorldMatrix() * local : local;
  _stale = false;
}

}  // namespace pluck
