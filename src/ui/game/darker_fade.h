// The dim overlay among the board's layers, with which an effect that runs by itself, such as a start
// booster or a combo's reward, darkens the scene around it.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace pluck {
class Image;
}

namespace Vaskel {

class DarkerFade : public Component {
 public:
  // Clear until it is needed.
  explicit DarkerFade(Image& overlay) : _overlay(overlay) {}

  void FadeToDark(bool darken);

 private:
  void OnCreate() override;

  Image& _overlay;
};

}  // namespace Vaskel
