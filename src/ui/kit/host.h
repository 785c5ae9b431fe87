// Where a widget is put: in a node, or in another widget.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Vaskel::kit {

class Host {
 public:
  Host(Node& node) : _node(&node) {}
  Host(const Component& component) : _node(&component.GetNode()) {}
  // What is put in a button squashes with it, and what is put in a scroll view scrolls.
  template <class Widget>
    requires requires(const Widget& widget) { widget.Content(); }
  Host(const Widget& widget) : _node(&widget.Content()) {}

  Node* operator->() const { return _node; }
  Node& operator*() const { return *_node; }

 private:
  Node* _node;
};

// For a child of a row, a column or a grid, which needs no position.
inline Placement Sized(float width, float height) {
  return Centered({0, 0}, {width, height});
}

}  // namespace Vaskel::kit
