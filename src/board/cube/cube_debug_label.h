// A developer's note that follows a cube about. It is on the effects canvas, since cubes hide flat things.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class CubeDebugLabel : public Component {
 public:
  explicit CubeDebugLabel(Node& cube) : _cube(cube) {}

  // The label goes when the cube does.
  static Label& Attach(Node& cube);

 private:
  void OnLateUpdate() override;

  Handle<Node> _cube;
};

}  // namespace Vaskel
