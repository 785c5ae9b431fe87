// A picture with "+3" that pops up, rises and fades, each time that it is enabled.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Image;
class Label;
struct Sprite;
}  // namespace pluck

namespace Vaskel {

// Spawn Prefab::Of<ImageAmountPopFX>() on a canvas. It has faded well within two seconds.
class ImageAmountPopFX : public Component {
 public:
  // An amount of 0 shows no text.
  void Setup(const Sprite* image, int amount);

 protected:
  void OnBuild() override;

 private:
  Image* _image = nullptr;
  Label* _amount = nullptr;
};

}  // namespace Vaskel
