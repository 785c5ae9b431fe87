/*
 * Lays out a face's picture and amount, and keeps the prize that is read when the die settles.
 */
#include "features/dice/table/face_info.h"

#include "ui/kit/basics.h"

namespace Vaskel {

void FaceInfo::OnBuild() {
  _image = &kit::Picture(*this, Centered({0, 16}, {122, 122}), "");
  _amount = &kit::Text(*this, Centered({0, -52}, {150, 64}), kit::Style::Number.Sized(52));
  _image->DepthTested = _amount->DepthTested = true;
  // That is 840 units out from the face, or about 8 in the table's units at the die's scale of 1.9
  // / 200.
  _cameraPresentationPivot = &GetNode().AddChild("Pivot").SetLocalPosition({0, 0, -4.2f * kWidth});
}

void FaceInfo::Setup(const FaceReward& pair) {
  _linkedReward = pair;
  _amount->SetText(pair.Reward.GetPresentationAmount());
  SetImage(pair.Reward.EconomyItem().Icon);
}

void FaceInfo::SetImage(const Sprite* sprite) {
  _image->SetSprite(sprite);
}

}  // namespace Vaskel
