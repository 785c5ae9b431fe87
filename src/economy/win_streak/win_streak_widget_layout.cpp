/*
 * Builds the nodes of a stage and of the widget around it. The stages themselves are added later
 * through AddStage, when Setup knows the rewards.
 */
#include "economy/win_streak/win_streak_widget.h"
#include "ui/displays/image_display.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void WinStreakStage::OnBuild() {
  constexpr Vec2 kCrownAt{0, 52};
  kit::Picture(*this, Fill(), "shapes/rounded_40", Color::Hex(0xFFFFFF, 0.1f));

  Node& light = kit::Group(*this, "Light");
  kit::Picture(light, Fill(), "shapes/rounded_40", Color::Hex(0xFFC933, 0.3f));
  kit::Picture(light, Fill(), "shapes/outline", kit::Colors::Sunshine);
  kit::Rays(light, Centered(kCrownAt, {300, 300}));

  _imageDisplay = &GetNode().AddChild<ImageDisplay>("Crown", Centered(kCrownAt, {200, 200}));
  _miniRewardsCollection =
      &GetNode().AddChild<MiniRewardsCollection>("Boosters", Band(Anchor::Bottom, 66, 92));
  // Everything that marks the current step, switched together by Set.
  _activeFXHolder = {&light, &kit::Sparkles(*this, Centered(kCrownAt, {190, 170})).GetNode()};
}

void WinStreakWidget::OnBuild() {
  _stagesHorizontal = &kit::Row(*this, Band(Anchor::Top, -150, 300), 16).GetNode();
  _slider = &kit::Bar(*this, Band(Anchor::Bottom, 30, 60));
}

WinStreakStage& WinStreakWidget::AddStage() {
  // Three stages of 246 with two gaps of 16 make 770, exactly the width of kSize; changing one
  // means changing the others.
  return _stagesHorizontal->AddChild<WinStreakStage>("Stage", kit::Sized(246, 300));
}

}  // namespace Vaskel
