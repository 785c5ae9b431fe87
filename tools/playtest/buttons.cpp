/*
 * Walks the node tree and keeps the widgets that a touch at their own middle would land on. Each
 * gets a path made of its holder's name and its own, with a number added to repeats. FindButton
 * repeats that walk instead of reading a stored list, so a path is matched against what can be
 * pressed at the moment of the call.
 */
#include "playtest/buttons.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/base/type_name.h"
#include "engine/render/draw_layer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "playtest/playtest.h"
#include "playtest/visibility.h"
#include "ui/stack/base_screen.h"

namespace pluck {
namespace {

std::string ClassOf(const Component& component) {
  return TypeName(typeid(component));
}

bool IsNamedAfterItsClass(const Node& node) {
  return std::ranges::any_of(node.Components(),
                             [&](const auto& held) { return ClassOf(*held) == node.Name(); });
}

// The nearest screen. Outside the screens, such as in the top bar, it is the outermost node on the canvas
// that is named after a class on it.
std::string HolderOf(const Node& button) {
  if (const auto* screen = button.GetComponentInParent<Vaskel::BaseScreen>()) return screen->GetNode().Name();
  const Node* holder = button.Parent();
  // Climbs while the parent is still under a DrawLayer. Each match overwrites the last, so the
  // outermost wins; without a match the direct parent's name is used. The button must have a
  // parent.
  for (const Node* node = holder; node->Parent() && node->Parent()->GetComponentInParent<DrawLayer>();
       node = node->Parent()) {
    if (IsNamedAfterItsClass(*node)) holder = node;
  }
  return holder->Name();
}

}  // namespace

std::vector<SeenButton> ReachableButtons() {
  const Rect screen{Vec2(0), Screen::Size()};
  std::vector<SeenButton> buttons;
  std::map<std::string, int> twins;
  VisitActive(World::Current().Root(), [&](const Node& node) {
    const auto* widget = node.GetComponent<Selectable>();
    if (!widget || !widget->IsInteractable()) return;
    const Vec2 middle = glm::round(widget->ScreenCenter());
    // A widget that is covered at its middle by another doesn't count, even if its edges show.
    if (!screen.Contains(middle) || TouchArea::At(middle) != widget) return;

    std::string path = HolderOf(node) + "/" + node.Name();
    // Only reachable widgets are counted, so "#2" becomes the plain path once the first twin is
    // covered.
    if (const int count = ++twins[path]; count > 1) path += fmt::format("#{}", count);
    buttons.push_back({std::move(path), FlipY(middle)});
  });
  return buttons;
}

std::optional<SeenButton> FindButton(std::string_view path) {
  const std::vector<SeenButton> buttons = ReachableButtons();
  const auto found = std::ranges::find(buttons, path, &SeenButton::Path);
  return found == buttons.end() ? std::nullopt : std::optional(*found);
}

std::string ListPaths(const std::vector<SeenButton>& buttons) {
  std::string list;
  for (const SeenButton& button : buttons) list += (list.empty() ? "" : ", ") + button.Path;
  return list.empty() ? "nothing" : list;
}

}  // namespace pluck
