/*
 * Builds the nodes of the demonstration and of its tray. DemoManager::OnBuild creates the cube
 * layer first, then the effects node and the hand, and passes the effects node to the tray for its
 * merge bursts. TrayDemo::OnBuild fills the tray with its frame, slots and presentation area, in
 * units that the tray's scale then shrinks.
 */
#include "board/tray/presentation_area.h"
#include "board/tray/tray_slot.h"
#include "engine/render/draw_layer.h"
#include "engine/ui/image.h"
#include "onboarding/overlay/hand_animation_tap.h"
#include "onboarding/tray_demo/demo_manager.h"
#include "onboarding/tray_demo/shape_displayer_demo_tray.h"
#include "onboarding/tray_demo/tray_demo.h"

namespace VaskelExplainTrayDemo {
namespace {

constexpr Vec3 kShapePosition{0, 95, 0};
constexpr float kCubeSize = 148;

// The game's tray in small, so that the player knows it again.
constexpr int kSlots = 7;
constexpr float kSlotPitch = 143;
constexpr Placement kTray{.Position = {0, -275}, .Size = {1052, 186}};
constexpr float kTrayScale = 0.7f;
constexpr float kSlotHeight = 4;
// In the tray's own space, so the scale applies here too: 330 up becomes 231.
constexpr Vec3 kPresentationPosition{0, 330, -300};

}  // namespace

void DemoManager::OnBuild() {
  // A layer of their own, so that the cubes are drawn before the effects and the hand.
  Node& cubes = GetNode().AddChild<DrawLayer>("Cubes", Fill()).GetNode();
  // Has the tray's scale, because the bursts are children of this node and not of the tray.
  Node& effects = GetNode().AddChild("Effects").SetLocalScale(kTrayScale);
  _shapeDisplayer = &cubes.AddChild<ShapeDisplayerDemoTray>("Board");
  _shapeDisplayer->GetNode().SetLocalPosition(kShapePosition).SetLocalScale(kCubeSize);
  _tray = &cubes.AddChild<TrayDemo>("Tray", kTray, effects);
  _tray->GetNode().SetLocalScale(kTrayScale);
  _handAnimation = &GetNode().AddChild<HandAnimationTap>("Hand");
}

void TrayDemo::OnBuild() {
  GetNode().AddChild<Image>("Frame", Fill(), "ui/frame");
  AddHighlight(GetNode());
  for (int i = 0; i < kSlots; ++i) {
    // Centres the row on the tray: the middle slot, i = 3, is at 0, and the outer two are at -429
    // and 429.
    const float x = (static_cast<float>(i) - (kSlots - 1) / 2.0f) * kSlotPitch;
    GetNode().AddChild<TraySlot>("Slot", Centered({x, kSlotHeight}, {})).FitTo(kSlotPitch);
  }
  _presentationHolder = &GetNode().AddChild<PresentationArea>("PresentationArea");
  _presentationHolder->GetNode().SetLocalPosition(kPresentationPosition);
}

}  // namespace VaskelExplainTrayDemo
