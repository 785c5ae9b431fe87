// One face of the die, with its prize.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "features/dice/feature_dice_config.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

// Its node lies on the face and looks into the die.
class FaceInfo : public Component {
 public:
  // The width of a face in its node's units.
  static constexpr float kWidth = 200;

  void Setup(const FaceReward& pair);
  void SetImage(const Sprite* sprite);

  const FaceReward& LinkedReward() const { return _linkedReward.value(); }
  // From where the camera sees this face large and upright.
  Node& CameraPresentationPivot() const { return *_cameraPresentationPivot; }

 private:
  void OnBuild() override;

  Node* _cameraPresentationPivot = nullptr;
  Image* _image = nullptr;
  Label* _amount = nullptr;
  std::optional<FaceReward> _linkedReward;
};

}  // namespace Vaskel
