/*
 * Makes a screen's hidden node, with its transition first and its controller second, and leaves on
 * it a recipe for building another like it.
 */
#include "ui/screens/add_screen.h"

#include "engine/ui/canvas_group.h"
#include "ui/stack/transitions.h"

namespace Vaskel {
namespace {

constexpr Seconds kFadeIn = 0.2s, kFadeOut = 0.15s;

}  // namespace

BaseMenuScreen& AddScreen(Node& screens, const std::string& name, ScreenKind kind,
                          const ScreenSettings& settings, AddController addController) {
  Node& node = screens.AddChild(name, Fill()).SetActive(false);
  node.Add<CanvasGroup>();
  // Comes before the controller, which looks for this component on its own node.
  FadeScreen& screen = kind == ScreenKind::Popup ? node.Add<VaskelPopupScreen>(kFadeIn, kFadeOut)
                                                 : node.Add<FadeScreen>(kFadeIn, kFadeOut);
  // An explicit false on a view is kept; only an unset value falls back to the kind.
  screen.hideCurrent = settings.HideCurrent.value_or(kind == ScreenKind::View);
  screen.layerPriority = settings.Layer;
  // Captures by value, since name and settings are references that may not outlive this call.
  screen.buildCopy = [=](Node& parent) -> BaseScreen& {
    return AddScreen(parent, name, kind, settings, addController).GetBaseScreen();
  };
  BaseMenuScreen& controller = addController(node);
  controller.Role = settings.Role;
  return controller;
}

}  // namespace Vaskel
