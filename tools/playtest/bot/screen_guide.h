// Which button leads on from each screen, for a player who buys nothing and takes no continue.
#pragma once

#include <span>
#include <string_view>

#include "playtest/buttons.h"

namespace pluck {

// Null when there is nothing to press on that screen yet.
const SeenButton* ChooseButton(std::string_view topScreen, std::span<const SeenButton> buttons);

}  // namespace pluck
