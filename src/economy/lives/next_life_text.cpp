/*
 * Shows a wait as a formatted time, or a fixed term at zero; the first call writes whatever it
 * gets, since nothing is stored yet.
 */
#include "economy/lives/next_life_text.h"

#include <utility>

#include "core/tools/extentions.h"
#include "engine/ui/label.h"

namespace Vaskel {

void NextLifeText::Show(std::chrono::seconds left) {
  if (std::exchange(_shown, left) == left) return;
  if (left > 0s) {
    _label->SetText(Extentions::FormatTime(left, true));
  } else {
    _label->SetTerm("Lives/Full");
  }
}

}  // namespace Vaskel
