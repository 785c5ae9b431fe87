// Darkens and blocks the whole screen except for a hole the size of its node.
#pragma once

#include "core/namespaces.h"
#include "engine/ui/touch_area.h"

namespace pluck {
class CanvasGroup;
}

namespace Vaskel {

class Spotlight : public TouchArea {
 public:
  enum class Shape { Round, Rectangle };

  explicit Spotlight(Shape shape) : _shape(shape) {}

  // It goes on blocking when it can't be seen.
  void SetTransparent(bool transparent);

 private:
  void OnBuild() override;
  bool Contains(Vec2 local) const override;

  Shape _shape;
  CanvasGroup* _shade = nullptr;
};

}  // namespace Vaskel
