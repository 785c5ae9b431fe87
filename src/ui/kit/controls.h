// Widgets with which the player sets something. They are lettered for ivory.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "ui/kit/host.h"

namespace Vaskel::kit {

// Best 168 by 88.
Toggle& Switch(Host parent, std::string name, const Placement& placement);
// A glyph, a term and a switch; a tap anywhere on the row flips it. Best 120 high.
Toggle& SwitchRow(Host parent, std::string name, const Placement& placement, std::string_view term,
                  std::string_view glyph);
// A box to tick, and a term. Rows below one ToggleGroup are a choice of one. Best 120 high.
Toggle& CheckRow(Host parent, std::string name, const Placement& placement, std::string_view term);
// Best 50 high.
Slider& SliderBar(Host parent, std::string name, const Placement& placement);
// Best 120 high.
TextInput& Field(Host parent, std::string name, const Placement& placement,
                 std::string_view placeholderTerm = {});

}  // namespace Vaskel::kit
