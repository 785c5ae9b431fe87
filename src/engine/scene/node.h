// A place in the scene: a transform and a rectangle that own their children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace pluck {

// Which placement a node holds on to when it changes parent.
enum class Keep { World, Local };

// A component may point plainly at the children that its OnBuild made, as long as it never destroys or gives
// them away. Whatever else is kept across a frame is a Handle.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  // The tree. Later children are drawn over earlier ones.

  Node& AddChild(std::string name, const Placement& placement = {});
  // A new child with a new T on it.
  template <class T, class... Args>
  T& AddChild(std::string name, const Placement& placement = {}, Args&&... args) {
    return AddChild(std::move(name), placement).Add<T>(std::forward<Args>(args)...);
  }
  Node* Parent() const { return _parent; }
  void SetParent(Node& parent, Keep keep = Keep::World);
  std::size_t ChildCount() const { return _children.size(); }
  Node& Child(std::size_t index) const { return *_children.at(index); }
  // As references. Don't add, move or reorder children while walking them; Destroy is fine.
  auto Children() const {
    return std::views::transform(_children,
                                 [](const std::unique_ptr<Node>& child) -> Node& { return *child; });
  }
  // The first descendant of that name, depth first.
  Node* Find(std::string_view name) const;
  // True for the node itself too.
  bool IsInside(const Node& ancestor) const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  // Runs the creation, enable and disable hooks below at once.
  Node& SetActive(bool active);

  // The node goes at the end of the frame, with everything below it.
  void Destroy();
  void DestroyAfter(Seconds delay);
  bool IsDestroyPending() const { return _destroyPending; }

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // For a T whose class has a kTag: looks at the node's components only if one of them has that tag.
  template <class T>
  T* GetTagged() const {
    return (_tags & static_cast<std::uint8_t>(T::kTag)) != 0 ? GetComponent<T>() : nullptr;
  }
  // These searches begin with the node itself and include inactive nodes.
  template <class T>
  T* GetTaggedInParent() const {
    for (const Node* node = this; node; node = node->_parent) {
      if (T* found = node->GetTagged<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren() const {
    T* found = GetComponent<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
      found = (*child)->GetComponentInChildren<T>();
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    std::vector<T*> all;
    Visit([&](const Node& node) {
      for (const auto& component : node._components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }
  // Calls `visit` with this node and every descendant, parents first. It must not change the tree.
  template <class Visitor>
  void Visit(const Visitor& visit) const {
    visit(const_cast<Node&>(*this));
    for (const auto& child : _children) child->Visit(visit);
  }

  // The transform. The local position is measured from the parent's pivot.

  Vec3 LocalPosition() const { return _offset + Vec3(AnchorPoint(), 0); }
  Node& SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return _rotation; }
  Node& SetLocalRotation(Quat rotation);
  Vec3 LocalScale() const { return _scale; }
  Node& SetLocalScale(Vec3 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Node& SetPosition(Vec3 position);
  Quat Rotation() const;
  Node& SetRotation(Quat rotation);
  // The product of the scales up the tree.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);

  const Mat4& WorldMatrix() const {
    if (_stale) Resolve();
    return _world;
  }
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  // The origin, for a node that is scaled to nothing.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // The rectangle.

  Node& Place(const Placement& placement);
  Placement GetPlacement() const { return {_anchorMin, _anchorMax, _pivot, _offset, _size}; }
  // Measured from the anchor. It differs from the local position unless that is the parent's pivot.
  Vec2 AnchoredPosition() const { return _offset; }
  Node& SetAnchoredPosition(Vec2 position);
  // In the node's own space, where the pivot is the origin.
  const Rect& LocalRect() const {
    if (_stale) Resolve();
    return _rect;
  }
  Vec2 Size() const { return LocalRect().Size(); }
  Node& SetSize(Vec2 size);

 private:
  friend class World;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void UpdateActivity();
  void PropagateActivity(std::vector<Handle<Component>>& affected);
  void ExpireAll();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  Node& Invalidate();
  void Resolve() const;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  int _layer = 0;
  // Those of its components.
  std::uint8_t _tags = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyPending = false;

  Vec3 _offset{0};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  Vec2 _anchorMin = Anchor::Center, _anchorMax = Anchor::Center, _pivot = Anchor::Center, _size{0};

  // Worked out on demand. Below a stale node, every node is stale.
  mutable bool _stale = true;
  mutable Mat4 _world;
  mutable Rect _rect;
};

}  // namespace pluck
