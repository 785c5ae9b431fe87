/*
 * Builds the view over a level, from the frost at its back to the slot for the power-ups. The
 * clock's label is shared: the amount text shows the time in it, while FreezeBorder and
 * TimerWidget both reach its colour through one TimerTint. The tint is therefore made before those
 * two, which take it by reference.
 */
#include "economy/combo/combo_box_handler.h"
#include "economy/fly/animated_amount_text.h"
#include "ui/bars/clear_of_top_bar.h"
#include "ui/game/compass_holder.h"
#include "ui/game/freeze_border.h"
#include "ui/game/level_number_progress.h"
#include "ui/game/timer_tint.h"
#include "ui/game/timer_widget.h"
#include "ui/game/view_game.h"
#include "ui/kit/kit.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel {

void ViewGame::OnBuild() {
  Image& frostMask = kit::Picture(*this, Fill(), "white");
  Image& frost = kit::Picture(*this, Fill(), "fx/frost");
  frostMask.Fitting = frost.Fitting = Image::Fit::Stretch;

  // The panel's art ends in 12 units of shadow.
  Image& panel = kit::Picture(*this, Band(Anchor::Top, -121, 242), "ui/top_panel");
  ThemeSprite(panel, ThemeKey::difficulty_gameplay_top_panel);
  panel.GetNode().Add<TouchArea>();
  Node& readouts = kit::Group(panel, "Readouts");
  readouts.Add<ClearOfTopBar>();
  readouts.AddChild<LevelNumberProgress>("Level", At(Anchor::TopLeft, {196, -76}, {300, 120}));

  const auto clock = kit::Pill(readouts, At(Anchor::Top, {16, -76}, {310, 92}), "icons/stopwatch");
  ThemeSprite(clock.Back, ThemeKey::difficulty_gameplay_top_panel_cell);
  Image& clockFrost = kit::Capsule(clock.Back, Fill(Insets::All(4)), "ui/bar_fill_blue");
  auto& tint = clock.Root.Add<TimerTint>(clock.Value);
  // OnStart hands this text to the TimeSystem, so it has to be set while the view is built.
  _timerText = &clock.Root.Add<AnimatedAmountText>(
      AnimatedAmountText::Parts{.Text = &clock.Value,
                                .IconScaler = &clock.Icon.GetNode(),
                                .RewardPrefab = FlyReward::Template("icons/extra_time", SoundID::Gem, 120)});
  GetNode().Add<FreezeBorder>(FreezeBorder::Parts{frost, frostMask, clockFrost, tint});

  auto& options = kit::PushButton(panel, "OnOptionsClick", At(Anchor::TopRight, {-92, -78}, {116, 116}),
                                  kit::Blue, {}, "glyphs/gear");
  options.OnClick.Subscribe(this, &ViewGame::OnOptionsClick);

  // Timer() and the check of the red flash use this pointer without a test for null.
  _timerWidget = &panel.GetNode().AddChild<TimerWidget>("TimeBar", Band(Anchor::Top, -178, 44, 62), tint);

  // A band is placed by its middle: 280 less half of 100 puts its top 230 units down, where the
  // panel's art ends once the 12 units of shadow are taken from its 242.
  GetNode().AddChild<ComboBoxHandler>("ComboMeter", Band(Anchor::Top, -280, 100));
  GetNode().AddChild<CompassHolder>("Compass", At(Anchor::BottomRight, {-88, 552}, {120, 120}));
  _powerUpsSlot = &kit::Group(*this, "PowerUpsSlot", Band(Anchor::Bottom, 135, 270));
}

}  // namespace Vaskel
