// The look of a chapter's progress: a bar that reads "3/10", with a chest over its end.
#pragma once

#include "ui/kit/readouts.h"

namespace Vaskel::ChapterBar {

struct Parts {
  kit::BarWidget& Slider;
  Image& Chest;
};

Parts Build(kit::Host parent);
float Share(int step, int totalSteps);
void Show(kit::BarWidget& slider, int step, int totalSteps);

}  // namespace Vaskel::ChapterBar
