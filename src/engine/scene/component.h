// A piece of behaviour or appearance on a node, and the hooks through which the engine runs it.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "engine/base/object.h"

namespace pluck {

class Node;
class Painter;

// The kinds of component that every touch asks the nodes above it about. A node keeps the tags of its
// components, so that those searches look at the components of no other node (Node::GetTagged).
enum class ComponentTag : std::uint8_t { None = 0, Layer = 1 << 0, Group = 1 << 1, Mask = 1 << 2 };

// The hooks that come round every frame, in the order in which they do.
enum class Phase { FixedUpdate, Update, LateUpdate, Layout };
inline constexpr std::size_t kPhaseCount = 4;

class Component : public Object {
 public:
  // Not yet set in the constructor.
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _live; }
  // Read once, as the component is added.
  virtual ComponentTag Tag() const { return ComponentTag::None; }

 protected:
  // At once when the component is added: makes its children and wires them. Nothing that it adds comes
  // alive before it returns. A screen keeps this in its *_layout.cpp.
  virtual void OnBuild() {}
  // When the node is first active. Services register here.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // At the beginning of the frame after the first OnEnable. Services are fetched here.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only after an OnCreate.
  virtual void OnDestroy() {}
  // On every created component, in the order of creation, before anything is destroyed.
  virtual void OnApplicationQuit() {}
  // A message from the platform to this node's name.
  virtual void OnMessage(std::string_view /*method*/, std::string_view /*argument*/) {}

 private:
  friend class DrawListBuilder;
  friend class Node;
  friend class World;

  // Each frame from OnStart on, while enabled. The defaults take the component off that phase's list, so
  // that one without the hook costs nothing; they are private so that no override calls them.
  virtual void OnFixedUpdate() { Skip(Phase::FixedUpdate); }
  virtual void OnUpdate() { Skip(Phase::Update); }
  virtual void OnLateUpdate() { Skip(Phase::LateUpdate); }
  // Just before drawing, from OnEnable on, so that nothing is ever drawn out of place.
  virtual void OnLayout() { Skip(Phase::Layout); }

  // While a draw list is built, which a game without a window seldom does: neither may change the game. The
  // first runs for all of a node's components before the second, and what it sets holds for all below too.
  virtual void OnPrepareDraw(Painter& /*painter*/) const {}
  virtual void OnDraw(Painter& /*painter*/) const {}

  using Object::Expire;
  void Skip(Phase phase) { _skipped.set(static_cast<std::size_t>(phase)); }

  Node* _node = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  std::bitset<kPhaseCount> _skipped;
  std::bitset<kPhaseCount> _listed;
};

}  // namespace pluck
