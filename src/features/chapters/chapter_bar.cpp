/*
 * Builds the progress bar that the home view and the win screen share, and writes a step into it
 * as both a length and a caption.
 */
#include "features/chapters/chapter_bar.h"

#include <fmt/format.h>

#include "ui/kit/effects.h"
#include "ui/themes/theme_switcher.h"

namespace Vaskel::ChapterBar {

Parts Build(kit::Host parent) {
  kit::BarWidget& slider = kit::Bar(parent, At(Anchor::Center, {-40, -4}, {600, 62}));
  ThemeSprite(slider.Track(), ThemeKey::difficulty_bar_track);
  kit::Glow(parent, Centered({285, 8}, {240, 240}));
  return {slider, kit::Picture(parent, Centered({285, 8}, {144, 144}), "icons/chest_gold")};
}

float Share(int step, int totalSteps) {
  // Dividing as integers would make 3 of 10 zero instead of 0.3. totalSteps must not be 0.
  return static_cast<float>(step) / static_cast<float>(totalSteps);
}

void Show(kit::BarWidget& slider, int step, int totalSteps) {
  slider.SetValue(Share(step, totalSteps));
  slider.Caption().SetText(fmt::format("{0}/{1}", step, totalSteps));
}

}  // namespace Vaskel::ChapterBar
