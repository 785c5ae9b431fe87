// Templates for nodes, and a pool that reuses the short-lived ones.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/type_name.h"
#include "engine/scene/node.h"

namespace pluck {

// How to make a node. Prefabs of the same name must make the same thing: they share a pool.
struct Prefab {
  std::string Name;
  std::function<void(Node&)> Build;

  // A node with one T, which builds the rest.
  template <class T>
  static Prefab Of() {
    return {TypeName<T>(), [](Node& node) { node.Add<T>(); }};
  }
  explicit operator bool() const { return Build != nullptr; }
};

Node& Instantiate(const Prefab& prefab, Node& parent);

class ObjectPool {
 public:
  // An active node at that world placement and its prefab's scale. A reused one is enabled anew, and is
  // otherwise as it was left.
  static Node& Spawn(const Prefab& prefab, Node& parent, Vec3 position, Quat rotation = kNoRotation);
  // A node that didn't come from Spawn is destroyed.
  static void Despawn(Node& node, Seconds delay = 0s);
};

}  // namespace pluck
