/*
 * Builds the consent popup under a camera and canvas of its own, and leaves the wording to
 * InstantiatePopup. That finds the labels by index and takes the first button, so the order in
 * which they are added here matters: ribbon, body, then the two on the button.
 */
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "ui/consent/gdpr_manager.h"
#include "ui/kit/kit.h"
#include "ui/layers.h"

namespace Vaskel {
namespace {

constexpr float kFieldOfView = 20, kPlaneDistance = 10;

// 1 on a screen of the design's shape.
float PopupScale() {
  // At the same width, a squatter canvas gives less: 1000 by 2000 is 1000 / 430, about 2.33, and
  // 1000 by 1500 about 2.01.
  const auto unitsAcross = [](Vec2 canvas) { return canvas.x / GDPRManager::ReferenceResolution(canvas).x; };
  return unitsAcross(Screen::CanvasSize()) / unitsAcross(kDesignSize);
}

}  // namespace

// It has a camera of its own, since it may come before any scene's.
Node& GDPRManager::BuildGDPRCanvas() {
  auto& camera = GetNode().AddChild<Camera>("Camera", {}, kFieldOfView);
  Node& canvas =
      GetNode().AddChild<Canvas>("GDPRCanvas", {}, camera, Layers::kConsent, kPlaneDistance).GetNode();
  kit::Backdrop(canvas);
  Node& popup = kit::Group(canvas, "Popup", Centered({0, 0})).SetLocalScale(PopupScale());
  kit::Picture(popup, Centered({0, 590}, {690, 460}), "brand/logo");

  Image& panel = kit::Panel(popup, Centered({0, -190}, {920, 860}));
  kit::Ribbon(panel, Band(Anchor::Top, -12, 176, 84), {});
  kit::Text(panel, Fill({70, 130, 70, 300}), kit::Style::Body).GetNode().Add<OpenHyperlinks>();

  kit::SquashButton& accept = kit::BareButton(panel, "OnAccept", At(Anchor::Bottom, {0, 185}, {580, 170}));
  kit::Picture(accept, Fill(), kit::Green.Of("ui/button"));
  const TextStyle face{.Size = 66, .Material = {.Outline = kit::Green.Line, .OutlineWidth = 0.075f}};
  // This copy, in the outline's colour and 5 units off the next one, shows as an edge beneath it.
  kit::Text(accept, Fill({30, 17, 30, 27}), face.Colored(kit::Green.Line));
  kit::Text(accept, Fill({30, 12, 30, 32}), face);
  return canvas;
}

}  // namespace Vaskel
