#include "economy/reward_displays/mini_rewards_collection.h"
#include "engine/ui/mask.h"
#include "ui/displays/image_display.h"
#include "ui/game/idle_horizontal_presenter.h"
#include "ui/kit/kit.h"
#include "ui/losing/giving_up/breaking_heart.h"
#include "ui/losing/giving_up/losses_display.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {
namespace {

constexpr Seconds kSlideTime = 0.5s;
constexpr Seconds kPageTime = 2s;

}  // namespace

void LossesDisplay::OnBuild() {
  // It reaches from 8 to 328 below the top. Less the holder's insets of 10 above and below, 300
  // are left for a page.
  Image& well = ThemeSprite(kit::DarkWell(*this, Band(Anchor::Top, -168, 320)), ThemeKey::difficulty_well);
  _holder = &kit::Group(well, "Holder", Fill(Insets::Sides(15, 10)));
  _holder->Add<Mask>();
  _basicsHolder = &kit::Row(*_holder, Fill(), 90).GetNode();
  // The row's first child, made here once; Setup adds the road items after it.
  _breakHeartAnimation = &_basicsHolder->AddChild<BreakingHeart>("Life", kit::Sized(250, 250));
  _winStreakHolder = &kit::Group(*_holder, "WinStreak");
  kit::Glow(*_winStreakHolder, Centered({-210, 0}, {340, 340}));
  _crownDisplay = &_winStreakHolder->AddChild<ImageDisplay>("Crown", Centered({-210, 0}, {250, 250}));
  kit::Term(*_winStreakHolder, Centered({150, 80}, {420, 80}), kit::Style::Hero.Sized(58),
            "Boosters/WinStreak");
  _miniRewards =
      &_winStreakHolder->AddChild<MiniRewardsCollection>("Boosters", Centered({150, -42}, {420, 140}));
  _horizontalPresenter = &_holder->Add<IdleHorizontalPresenter>(std::vector{_basicsHolder, _winStreakHolder},
                                                                kSlideTime, kPageTime);

  // A child of the well, not of the holder: Setup switches the holder off just when this is to be
  // seen.
  _progressOnly = &kit::Group(well, "ProgressOnly", kit::Sized(240, 240));
  kit::Bob(kit::Picture(*_progressOnly, Fill(), "icons/white_flag").GetNode(), 10);

  _detailsText = &ThemeTextColor(kit::Text(*this, Band(Anchor::Bottom, 86, 150, 90), kit::Style::Body),
                                 ThemeKey::difficulty_text_description_color);
}

}  // namespace Vaskel
