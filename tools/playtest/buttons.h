// The widgets that a finger can press now, and the paths by which playtests name them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace pluck {

struct SeenButton {
  // "ViewMainMenu/PlayButton"; the second of that path ends in "#2".
  std::string Path;
  // Its middle, in pixels from the top left.
  Vec2 Position;
};

// In the order of the tree.
std::vector<SeenButton> ReachableButtons();
std::optional<SeenButton> FindButton(std::string_view path);
// For an error's text.
std::string ListPaths(const std::vector<SeenButton>& buttons);

}  // namespace pluck
