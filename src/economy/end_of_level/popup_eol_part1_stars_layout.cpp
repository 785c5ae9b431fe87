/*
 * Builds the popup and moves its content aside for the rewards. The ribbon, stars, title and clock
 * hang from `_stage`, so that two tweens can lift and shrink them as one while the dimmer and the
 * confetti stay put.
 */
#include "economy/end_of_level/popup_eol_part1_stars.h"
#include "economy/end_of_level/stars_eop_displayer.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {

void PopupEOLPart1Stars::OnBuild() {
  kit::Dimmer(*this).SetAlpha(0.9f);
  for (const float x : {-300.0f, 300.0f}) {
    kit::Confetti(*this, Centered({x, 300}), ParticleSystem::Start::OnEnable);
  }
  _stage = &kit::Group(*this, "Stage");
  kit::Rays(*_stage, Centered({0, 200}, {1500, 1500}), kit::Purple.Bright);
  kit::Sparkles(*_stage, Centered({0, 200}, {980, 620}));

  const kit::RibbonParts ribbon =
      kit::Ribbon(*_stage, Centered({0, 540}, {960, 200}), "Rewards/LevelComplete");
  ThemeSprite(ribbon.Cloth, ThemeKey::difficulty_ribbon);
  kit::PopIn(ribbon.Cloth.GetNode());
  _starsEOPDisplayer = &_stage->AddChild<StarsEOPDisplayer>("Stars", Centered({0, 160}));

  _titleText = &kit::Text(*_stage, Centered({0, -280}, {960, 190}), kit::Style::Hero.Sized(140));
  kit::PopIn(_titleText->GetNode());
  const kit::PillParts time = kit::Pill(*_stage, Centered({0, -460}, {400, 120}), "icons/stopwatch");
  kit::PopIn(time.Root);
  // Celebrate hides and shows the clock through this label's parent, so the label has to stay
  // directly under the part that is to vanish.
  _timeText = &time.Value;
}

void PopupEOLPart1Stars::MakeRoomForRewards() const {
  // The clock at -460 ends at 370 - 460 * 0.66, about 66, which keeps it above the rewards panel,
  // whose top is at -70.
  TweenLocalMoveY(*_stage, 370, 0.3s).SetEase(Ease::OutCubic);
  TweenScale(*_stage, 0.66f, 0.3s).SetEase(Ease::OutCubic);
}

}  // namespace Vaskel
