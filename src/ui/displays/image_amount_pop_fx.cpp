/*
 * Builds the picture and its amount under one holder and lets a single clip animate that holder,
 * while Setup just swaps the contents.
 */
#include "ui/displays/image_amount_pop_fx.h"

#include "engine/ui/canvas_group.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void ImageAmountPopFX::OnBuild() {
  // The clip changes this holder and not the node itself, whose own position and scale stay as the
  // spawner set them.
  Node& holder = kit::Group(*this, "Holder", kit::Sized(260, 120));
  holder.Add<CanvasGroup>();
  kit::Glow(holder, Centered({-55, 0}, {240, 240}));
  _image = &kit::Picture(holder, Centered({-55, 0}, {120, 120}), {});
  _amount =
      &kit::Text(holder, Centered({105, 0}, {190, 100}), kit::Style::Hero.Sized(72).Aligned(TextAlign::Left));

  GetNode().Add<Animation>(AnimationClip()
                               .Animate(holder, Channel::Scale, {{0, 0}, {0.18f, 1.25f}, {0.32f, 1}})
                               .Animate(holder, Channel::Y, {{0, 0}, {0.35f, 110}, {1.4f, 190}})
                               .Animate(holder, Channel::Alpha, {{0, 1}, {1, 1}, {1.4f, 0}}),
                           Animation::Start::OnEnable);
}

void ImageAmountPopFX::Setup(const Sprite* image, int amount) {
  _image->SetSprite(image);
  // 3 gives "+3", while 0 clears the text of an earlier use.
  _amount->SetText(amount == 0 ? "" : "+" + std::to_string(amount));
}

}  // namespace Vaskel
