// Puts a view or a popup into the scene: a hidden node named after its class, with its transition.
#pragma once

#include <optional>

#include "engine/base/type_name.h"
#include "ui/screens/base_menu_screen.h"
#include "ui/stack/base_screen.h"

namespace Vaskel {

struct ScreenSettings {
  ScreenRole Role = ScreenRole::Overlay;
  // By default a view hides the screen that was on top, and a popup leaves it in sight.
  std::optional<bool> HideCurrent;
  // Views and popups share a layer, since the shop opens over the popup that lacked the coins.
  LayerPriority Layer = LayerPriority::Normal;
};

enum class ScreenKind { View, Popup };

using AddController = BaseMenuScreen& (*)(Node& node);
BaseMenuScreen& AddScreen(Node& screens, const std::string& name, ScreenKind kind,
                          const ScreenSettings& settings, AddController addController);

template <class T>
T& AddScreen(Node& screens, ScreenKind kind, const ScreenSettings& settings) {
  const AddController add = [](Node& node) -> BaseMenuScreen& { return node.Add<T>(); };
  return static_cast<T&>(AddScreen(screens, TypeName<T>(), kind, settings, add));
}

template <class T>
T& AddView(Node& screens, const ScreenSettings& settings = {}) {
  return AddScreen<T>(screens, ScreenKind::View, settings);
}

template <class T>
T& AddPopup(Node& screens, const ScreenSettings& settings = {}) {
  return AddScreen<T>(screens, ScreenKind::Popup, settings);
}

}  // namespace Vaskel
