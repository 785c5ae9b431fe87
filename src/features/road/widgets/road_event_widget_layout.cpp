/*
 * Builds the banner's two faces, available and locked, as groups under one holder, so that
 * RefreshVisuals can hide the whole or switch between them. The pointers stored here are what the
 * widget's other methods work through.
 */
#include "economy/fly/animated_amount_text.h"
#include "engine/animation/shaker.h"
#include "features/road/road_look.h"
#include "features/road/widgets/road_countdown.h"
#include "features/road/widgets/road_event_widget.h"
#include "features/road/widgets/road_reward_progress.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

// The frame's lower edge and shadow.
constexpr Insets kFace{.Bottom = 12};

}  // namespace

void RoadEventWidget::OnBuild() {
  // OnCreate hides this holder, so it has to exist by then.
  _holder = &kit::Group(*this, "Holder");
  BuildAvailable();
  BuildLocked();
}

void RoadEventWidget::BuildAvailable() {
  _availableHolder = &kit::Group(*_holder, "Available");
  auto& button = kit::BareButton(*_availableHolder, "OnRoadClick", Fill());
  button.OnClick.Subscribe(this, &RoadEventWidget::OnClick);
  Node& frame = RoadLook::Picture(button, Fill(), ThemeKey::road_event_widget_panel).GetNode();
  // The inset of 12 at the bottom centres the bar on the visible face instead of on the whole
  // frame.
  _roadRewardProgress =
      &frame.AddChild<RoadRewardProgress>("Progress", Fill(kFace), RoadRewardProgress::Heading::EventName);
  Label& timer = RoadLook::Timer(frame, At(Anchor::Bottom, {0, 2}, {250, 56}));
  // The countdown sits on the label's own node and keeps a reference to that label, so the two
  // belong together.
  _countdown = &timer.GetNode().Add<RoadCountdown>(timer);

  // The items burst out of the shape in the middle of the home view.
  Node& source = kit::Group(*this, "CollectPivot", Centered({0, -560}));
  // Comes after the progress bar, whose requirement icon it is given. The pivot hangs on the
  // widget itself and not on the holder, so hiding the holder doesn't deactivate it.
  _animatedAmount = &frame.Add<AnimatedAmountText>(
      AnimatedAmountText::Parts{.IconScaler = &_roadRewardProgress->RequirementIconTransform(),
                                .CollectPivot = &source,
                                .Settings = &FlySettings::kItems,
                                .RewardPrefab = FlyReward::Template("icons/rocket", SoundID::Gem, 130)});
}

void RoadEventWidget::BuildLocked() {
  _lockedHolder = &kit::Group(*_holder, "Locked", Fill(Insets::Sides(70, 20)));
  // Placed on the group above the button, so a shake takes frame, padlock and text along together.
  _lockedUiShaker = &_lockedHolder->Add<Shaker>();
  auto& button = kit::BareButton(*_lockedHolder, "OnRoadLockedClicked", Fill());
  button.OnClick.Subscribe(this, &RoadEventWidget::OnLockedClicked);
  Node& face = kit::Group(kit::Frame(button, Fill()), "Face", Fill(kFace));
  kit::Picture(face, At(Anchor::Left, {76, 0}, {96, 96}), "icons/padlock");
  // LEVEL starts empty; RefreshVisuals fills it in while the road is locked.
  _unlockAt = &kit::Term(face, Fill(Insets::Sides(136, 12)), kit::Style::Small.Colored(kit::Colors::Mist),
                         "Road/unlock_at", {{"LEVEL", ""}});
  kit::Picture(face, At(Anchor::Right, {-76, 0}, {96, 96}), "icons/gift_red");
}

}  // namespace Vaskel
