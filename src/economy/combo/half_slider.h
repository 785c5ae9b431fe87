// One half of the combo meter's bar, which fills from its left edge.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Animation;
class Image;
struct Sprite;
}  // namespace pluck

namespace Vaskel {

class HalfSlider : public Component {
 public:
  // Without a `faceTexture` it keeps its look.
  void SetDuration(Seconds durationLeft, Seconds levelDuration, bool animated, const Sprite* faceTexture,
                   bool showGainFx);

 protected:
  void OnBuild() override;
  void OnLateUpdate() override;

 private:
  void Show(float value);

  Image* _fillImage = nullptr;
  Animation* _sheenAnimation = nullptr;
  // The drain sets a new goal on every frame, so the glide is kept here instead of in a new tween each time.
  float _value = 0, _from = 0, _to = 0;
  Seconds _glideLeft{};
};

}  // namespace Vaskel
