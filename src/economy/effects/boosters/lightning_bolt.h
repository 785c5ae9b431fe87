// A forked bolt that comes down on its node from above the screen whenever it is enabled.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
struct Sprite;
}

namespace Vaskel {

// Under a canvas. It flickers through a few shapes and fades.
class LightningBolt : public Component {
 private:
  struct Segment {
    Vec2 From, To;
    float Width;
  };

  void OnEnable() override;
  void OnUpdate() override;
  void OnDraw(Painter& painter) const override;
  void Reshape();
  void AddJagged(Segment line, int halvings);

  const Sprite* _glow = nullptr;
  const Sprite* _core = nullptr;
  std::vector<Segment> _segments;
  Vec2 _sky{0};
  Seconds _age{}, _shapedAt{};
};

}  // namespace Vaskel
