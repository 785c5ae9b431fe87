// A picture that fills its node and may be zoomed.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Vaskel {

class ImageDisplay : public Component {
 public:
  ImageDisplay() = default;
  // For a picture that is there already.
  explicit ImageDisplay(Image& image) : _image(&image) {}

  void Set(const Sprite* sprite, float zoom = 1) {
    _image->SetSprite(sprite);
    _image->GetNode().SetLocalScale(zoom);
  }

 protected:
  void OnBuild() override {
    if (!_image) _image = &GetNode().AddChild<Image>("Image", Fill());
  }

 private:
  Image* _image = nullptr;
};

}  // namespace Vaskel
